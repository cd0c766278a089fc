/*
 * Turns concrete Qt editor widgets into IControlLink objects for TBaseControlBind. MakeLink picks
 * a link class by the widget's kind. The link's constructor hooks the widget's change signal to
 * item.ControlChanged, and its Show writes values back with signals blocked. Each link holds the
 * widget pointer and the item reference. The item must therefore outlive its links, and the hook
 * is cut when the link is destroyed. Date editors treat their minimum as "no value" once
 * MakeDateTimeEditNullable has given them special-value text.
 */
#include "uControlBindWidgets.h"

#include "uControlBind.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>

namespace {

// Links push values with the widget's signals blocked, so showing a value is never an edit.
template <class W>
class TLink : public IControlLink {
public:
    explicit TLink(W* widget) : m_widget(widget) {}
    // The link dies with its binding; the widget may live on, so its signal must be let go.
    ~TLink() override { QObject::disconnect(m_hook); }
    QObject* Control() const override { return m_widget; }
    // The blocker suppresses the widget's change signals while Show runs. A displayed value
    // therefore never comes back through ControlChanged and triggers a write or OnChangeProperty.
    void SetValue(const QVariant& value) override
    {
        const QSignalBlocker blocker(m_widget);
        Show(value);
    }

protected:
    virtual void Show(const QVariant& value) = 0;
    W* m_widget;
    QMetaObject::Connection m_hook;
};

class TLineEditLink : public TLink<QLineEdit> {
public:
    TLineEditLink(QLineEdit* w, TBaseControlBind& item) : TLink(w)
    {
        // textChanged fires for typed and programmatic changes alike. Only SetValue's blocker
        // keeps programmatic changes out.
        m_hook = QObject::connect(w, &QLineEdit::textChanged, w, [&item, w](const QString& t) { item.ControlChanged(w, t); });
    }
    void Show(const QVariant& value) override { m_widget->setText(value.toString()); }
};

class TSpinLink : public TLink<QSpinBox> {
public:
    TSpinLink(QSpinBox* w, TBaseControlBind& item) : TLink(w)
    {
        m_hook = QObject::connect(w, &QSpinBox::valueChanged, w, [&item, w](int v) { item.ControlChanged(w, v); });
    }
    void Show(const QVariant& value) override { m_widget->setValue(value.toInt()); }
};

class TDoubleSpinLink : public TLink<QDoubleSpinBox> {
public:
    TDoubleSpinLink(QDoubleSpinBox* w, TBaseControlBind& item) : TLink(w)
    {
        m_hook = QObject::connect(w, &QDoubleSpinBox::valueChanged, w, [&item, w](double v) { item.ControlChanged(w, v); });
    }
    void Show(const QVariant& value) override { m_widget->setValue(value.toDouble()); }
};

// Counts as empty: invalid or null variants, invalid dates and times, and anything that converts
// to the number 0. For example, 0 and the string "0" are empty, while "abc" is not, because it
// fails the number conversion.
bool IsEmptyValue(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return true;
    if (value.metaType() == QMetaType::fromType<QDate>())
        return !value.toDate().isValid();
    if (value.metaType() == QMetaType::fromType<QTime>())
        return !value.toTime().isValid();
    if (value.metaType() == QMetaType::fromType<QDateTime>())
        return !value.toDateTime().isValid();
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    return isNumber && number == 0;
}

// Date, time and date-time editors; the minimum shows as an empty field and reads as no value.
class TDateTimeLink : public TLink<QDateTimeEdit> {
public:
    TDateTimeLink(QDateTimeEdit* w, TBaseControlBind& item) : TLink(w)
    {
        // Captures this so that Read can see the widget's display settings. The hook is cut in
        // ~TLink, before this link is gone.
        m_hook = QObject::connect(w, &QDateTimeEdit::dateTimeChanged, w, [&item, w, this] { item.ControlChanged(w, Read()); });
    }
    void Show(const QVariant& value) override
    {
        if (IsEmptyValue(value)) {
            // An empty value shows the minimum, which displays as the special-value text when one
            // is set.
            m_widget->setDateTime(m_widget->minimumDateTime());
            return;
        }
        if (value.metaType() == QMetaType::fromType<QTime>())
            m_widget->setTime(value.toTime());
        else if (value.metaType() == QMetaType::fromType<QDate>())
            m_widget->setDate(value.toDate());
        else
            m_widget->setDateTime(value.toDateTime());
    }

private:
    QVariant Read() const
    {
        // The minimum means "no value" only when special-value text is set. Without it, the
        // minimum is an ordinary date that is written back as itself.
        const bool empty = m_widget->dateTime() == m_widget->minimumDateTime() && !m_widget->specialValueText().isEmpty();
        const auto sections = m_widget->displayedSections();
        // The displayed sections choose the type handed to the item. A date-only editor yields a
        // QDate, a time-only editor a QTime, and any other editor a QDateTime.
        const bool hasDate = sections & QDateTimeEdit::DateSections_Mask;
        const bool hasTime = sections & QDateTimeEdit::TimeSections_Mask;
        if (hasDate && !hasTime)
            return empty ? QVariant(QDate()) : QVariant(m_widget->date());
        if (hasTime && !hasDate)
            return empty ? QVariant(QTime()) : QVariant(m_widget->time());
        return empty ? QVariant(QDateTime()) : QVariant(m_widget->dateTime());
    }
};

class TPlainTextLink : public TLink<QPlainTextEdit> {
public:
    TPlainTextLink(QPlainTextEdit* w, TBaseControlBind& item) : TLink(w)
    {
        m_hook = QObject::connect(w, &QPlainTextEdit::textChanged, w, [&item, w] { item.ControlChanged(w, w->toPlainText()); });
    }
    void Show(const QVariant& value) override { m_widget->setPlainText(value.toString()); }
};

class TRichTextLink : public TLink<QTextEdit> {
public:
    TRichTextLink(QTextEdit* w, TBaseControlBind& item) : TLink(w)
    {
        // Hands over HTML, so formatting made in the editor reaches the property.
        m_hook = QObject::connect(w, &QTextEdit::textChanged, w, [&item, w] { item.ControlChanged(w, w->toHtml()); });
    }
    void Show(const QVariant& value) override
    {
        if (!value.isValid() || value.isNull()) {
            m_widget->clear();
            return;
        }
        const QString text = value.toString();
        // Text that looks like markup is shown as HTML. Other text is shown literally, so plain
        // text with line breaks keeps them.
        if (Qt::mightBeRichText(text))
            m_widget->setHtml(text);
        else
            m_widget->setPlainText(text);
    }
};

// Check boxes and radio buttons: "true"/"false" in any case as they are, numbers above 0 tick.
class TButtonLink : public TLink<QAbstractButton> {
public:
    TButtonLink(QAbstractButton* w, TBaseControlBind& item) : TLink(w)
    {
        m_hook = QObject::connect(w, &QAbstractButton::toggled, w, [&item, w](bool on) { item.ControlChanged(w, on); });
    }
    void Show(const QVariant& value) override { m_widget->setChecked(IsTicked(value)); }

    // Checks, case-insensitively after trimming: "TRUE" ticks and " false " does not. Otherwise
    // the text is read as a number. "2" ticks, while "0", "-1" and "yes" (which converts to 0) do
    // not.
    static bool IsTicked(const QVariant& value)
    {
        if (value.metaType() == QMetaType::fromType<bool>())
            return value.toBool();
        const QString text = value.toString().trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
        return value.toDouble() > 0;
    }
};

// Entries carry their item's Id as user data; an entry without data stands for "none" (0).
class TComboLink : public TLink<QComboBox> {
public:
    TComboLink(QComboBox* w, TBaseControlBind& item) : TLink(w)
    {
        m_hook = QObject::connect(w, &QComboBox::currentIndexChanged, w, [&item, w](int index) {
            // Index -1 (an emptied combo) and entries without data both send 0.
            const QVariant data = index < 0 ? QVariant() : w->itemData(index);
            item.ControlChanged(w, data.isValid() ? data.toInt() : 0);
        });
    }
    void Show(const QVariant& value) override
    {
        const int id = value.toInt();
        // Picks the first entry whose data equals the id. Id 0 also matches an entry with no data.
        // When nothing matches, the current selection is left as it is.
        for (int i = 0; i < m_widget->count(); ++i) {
            const QVariant data = m_widget->itemData(i);
            if ((data.isValid() && data.toInt() == id) || (id == 0 && !data.isValid())) {
                m_widget->setCurrentIndex(i);
                return;
            }
        }
    }
};

// Any other widget (a tab page, a label): recorded, nothing hooked, nothing shown.
class TInertLink : public IControlLink {
public:
    explicit TInertLink(QWidget* w) : m_widget(w) {}
    QObject* Control() const override { return m_widget; }
    void SetValue(const QVariant&) override {}

private:
    QWidget* m_widget;
};

// Order matters only where kinds overlap. QDateEdit and QTimeEdit derive from QDateTimeEdit, so
// they are caught there.
std::unique_ptr<IControlLink> MakeLink(QWidget* control, TBaseControlBind& item)
{
    if (auto* w = qobject_cast<QLineEdit*>(control))
        return std::make_unique<TLineEditLink>(w, item);
    if (auto* w = qobject_cast<QDateTimeEdit*>(control))
        return std::make_unique<TDateTimeLink>(w, item);
    if (auto* w = qobject_cast<QSpinBox*>(control))
        return std::make_unique<TSpinLink>(w, item);
    if (auto* w = qobject_cast<QDoubleSpinBox*>(control))
        return std::make_unique<TDoubleSpinLink>(w, item);
    if (auto* w = qobject_cast<QPlainTextEdit*>(control))
        return std::make_unique<TPlainTextLink>(w, item);
    if (auto* w = qobject_cast<QTextEdit*>(control))
        return std::make_unique<TRichTextLink>(w, item);
    if (auto* w = qobject_cast<QComboBox*>(control))
        return std::make_unique<TComboLink>(w, item);
    // A button that cannot be checked, such as a plain push button, gets an inert link.
    if (auto* w = qobject_cast<QAbstractButton*>(control); w && w->isCheckable())
        return std::make_unique<TButtonLink>(w, item);
    return std::make_unique<TInertLink>(control);
}

} // namespace

bool BindControl(TBaseControlBind& item, QWidget* control, const QString& propertyName)
{
    // Returns before MakeLink, so no link hooks a signal for a property that does not exist.
    if (!control || !item.HasProperty(propertyName))
        return false;
    return item.BindControl(propertyName, MakeLink(control, item));
}

void MakeDateTimeEditNullable(QWidget* control)
{
    if (auto* edit = qobject_cast<QDateTimeEdit*>(control))
        edit->setSpecialValueText(QStringLiteral(" "));
}
