#pragma once
#include <QDoubleSpinBox>
#include <QSpinBox>

// Spin boxes that show exactly the number they hold: a typed character that cannot be part of
// the number (a group separator, a letter, a second mark, a decimal too many, a value out of
// range) is refused with a note at the field, instead of being dropped when the text is read.
// The locale's decimal mark and "." are both taken.
class TExactDoubleSpinBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit TExactDoubleSpinBox(QWidget* parent = nullptr);
    // "0.##": no trailing zeros, also while editing.
    void SetTrimZeros(bool trim) { m_trimZeros = trim; }

    QValidator::State validate(QString& text, int& pos) const override;
    double valueFromText(const QString& text) const override;
    QString textFromValue(double value) const override;
    void fixup(QString& text) const override;

private:
    bool m_trimZeros = false;
};

class TExactSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit TExactSpinBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& text, int& pos) const override;
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;
    void fixup(QString& text) const override;
};
