#pragma once
#include <QImage>
#include <QWidget>

class QLabel;
class QListView;
class QSlider;
class QStandardItemModel;

// Pictures as cards: each card has its caption on top and the picture fitted under it. Two
// sliders set the cards' height (in lines of text) and width. A double click on a card asks for
// the picture (PictureActivated).
class TPictureCards : public QWidget {
    Q_OBJECT
public:
    static constexpr int MinLines = 3;
    static constexpr int MaxLines = 26;
    static constexpr int InitialLines = 5;
    static constexpr int MinWidth = 140;
    static constexpr int MaxWidth = 500;
    static constexpr int WidthStep = 20;

    struct TCard {
        QString Caption;
        QImage Picture; // null: a picture that cannot be read shows as an empty card
    };

    explicit TPictureCards(QWidget* parent = nullptr);

    void SetCards(const QList<TCard>& cards);
    void Clear() { SetCards({}); }
    int Count() const;
    // The size of one card for the sliders' values.
    QSize CardSize() const;

    QListView* View() const { return m_view; }
    QSlider* sliderLines = nullptr;
    QSlider* sliderWidth = nullptr;

Q_SIGNALS:
    void PictureActivated(int index);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void Relayout();

    QListView* m_view = nullptr;
    QStandardItemModel* m_model = nullptr;
    QLabel* lblLines = nullptr;
    QLabel* lblWidth = nullptr;
};
