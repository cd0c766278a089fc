#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractItemModel;
class QListView;
class QSlider;
class TPhotoCardDelegate;

// Photos as cards: the picture over its description, with sliders for the picture's height (in
// lines of text, 3 to 26) and the card's width (140 to 500). A picture is decoded only when its
// card is painted, and kept scaled while its size stays, so a period of many photos opens fast.
class TPhotoCards : public QWidget {
    Q_OBJECT
public:
    static constexpr int MinLines = 3;
    static constexpr int MaxLines = 26;
    static constexpr int InitialLines = 5;
    static constexpr int MinWidth = 140;
    static constexpr int MaxWidth = 500;
    static constexpr int WidthStep = 20;

    struct TCard {
        QByteArray Content; // the picture's bytes; empty for a photo whose file is gone
        QString Description;
        int Key = 0; // stable per photo: the scaled picture is kept under it
    };
    using TCardOf = std::function<TCard(int row)>;

    explicit TPhotoCards(QWidget* parent = nullptr);

    // The cards are the model's rows (column 0); cardOf gives each row's picture and text.
    void SetSource(QAbstractItemModel* model, TCardOf cardOf);
    // A few cards held by the widget itself (their descriptions are the rows' display texts).
    void SetCards(QList<TCard> cards);
    int Count() const;
    // The rows changed: scaled pictures are made again.
    void DataChanged();
    int CurrentRow() const;
    QListView* View() const { return m_view; }
    QSlider* SizeSlider() const { return m_size; }
    QSlider* WidthSlider() const { return m_width; }

Q_SIGNALS:
    void Activated(int row);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Relayout();
    void Retranslate();

    QListView* m_view = nullptr;
    QSlider* m_size = nullptr;
    QSlider* m_width = nullptr;
    class QLabel* m_sizeLabel = nullptr;
    class QLabel* m_widthLabel = nullptr;
    TPhotoCardDelegate* m_delegate = nullptr;
    class QStringListModel* m_ownRows = nullptr;
    QList<TCard> m_ownCards;
};
