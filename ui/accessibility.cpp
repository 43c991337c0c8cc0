#include "accessibility.h"

#include "optionschoices.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPainter>

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

/**
 * A widget whose value a screen reader reads in the program's own terms: a number, and the text that says it.
 * Values come in whole steps.
 */
template<typename Widget>
class ValueWidgetInterface : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    ValueWidgetInterface(Widget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {}

    // The explicit cast matters because the result is a void pointer: the value interface is the
    // second base and lies at another address than this.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? valueText() : QAccessibleWidget::text(t);
    }

    QVariant minimumStepSize() const override { return 1; }

protected:
    virtual QString valueText() const = 0;
    Widget *own() const { return static_cast<Widget *>(widget()); }
};

/** The gauge as a progress bar whose value is its percent, and whose value text is what it shows. */
class GaugeInterface final : public ValueWidgetInterface<PercentGauge>
{
public:
    explicit GaugeInterface(PercentGauge *gauge)
        : ValueWidgetInterface(gauge, QAccessible::ProgressBar)
    {}

    QVariant currentValue() const override { return own()->percent(); }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }

protected:
    QString valueText() const override { return own()->text(); }
};

/** The bitrate slider as a slider whose value is the bitrate itself, from the first bitrate to the last. */
class BitrateSliderInterface final : public ValueWidgetInterface<BitrateSlider>
{
public:
    explicit BitrateSliderInterface(BitrateSlider *slider)
        : ValueWidgetInterface(slider, QAccessible::Slider)
    {}

    QVariant currentValue() const override { return own()->bitrate(); }
    void setCurrentValue(const QVariant &value) override { own()->setBitrate(value.toInt()); }
    QVariant maximumValue() const override { return OptionsChoices::BitrateTable.last().toInt(); }
    QVariant minimumValue() const override { return OptionsChoices::BitrateTable.first().toInt(); }

protected:
    QString valueText() const override
    {
        //: What a screen reader says of the bitrate slider; %1 is the bitrate
        return QCoreApplication::translate("Accessibility", "%1 kbit/s").arg(own()->bitrate());
    }
};

/** Marks the labels that a screen reader leaves out. */
const char *const SightOnly = "sightOnly";

/** A label told to a screen reader as not shown: it reads the control the label's text describes instead. */
class SightOnlyInterface final : public QAccessibleWidget
{
public:
    explicit SightOnlyInterface(QWidget *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // Plain widgets made windows are "fillers" to a screen reader; these are the programs' own windows.
    if (className == "TFormMain"_L1 || className == "THelpViewer"_L1)
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == "PercentGauge"_L1)
        return new GaugeInterface(static_cast<PercentGauge *>(widget));
    if (className == "BitrateSlider"_L1)
        return new BitrateSliderInterface(static_cast<BitrateSlider *>(widget));
    if (className == "Announcer"_L1)
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (widget->property(SightOnly).toBool())
        return new SightOnlyInterface(widget);
    return nullptr;
}

} // namespace

namespace Accessibility {

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(interfaceFor);
}

void leaveToSight(QWidget *label)
{
    label->setProperty(SightOnly, true);
}

} // namespace Accessibility

// Integer division rounds down: 255 in a range of 0 to 1000 gives 25, and 999 gives 99. An empty
// range gives 0 instead of dividing by zero.
int PercentGauge::percent() const
{
    const int range = maximum() - minimum();
    return range > 0 ? (value() - minimum()) * 100 / range : 0;
}

PictureButton::PictureButton(const QPixmap &normal, const QPixmap &highlighted, QWidget *parent)
    : QAbstractButton(parent)
    , m_normal(normal)
    , m_highlightedPicture(highlighted)
{
    // Reached by Tab; a click leaves no focus behind, so its picture follows the pointer alone.
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::setHighlighted(bool highlighted)
{
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    update();
}

QSize PictureButton::sizeHint() const
{
    // Measured in device-independent pixels, so a 64 pixel picture with a ratio of 2 asks for 32.
    return m_normal.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    // Drawn as a label draws its picture: at the left, centred in the height.
    const QPixmap &picture = m_highlighted || hasFocus() ? m_highlightedPicture : m_normal;
    const QSizeF size = picture.deviceIndependentSize();
    QPainter painter(this);
    // A picture 32 high in a button 40 high starts at 4.
    painter.drawPixmap(QPointF(0, (height() - size.height()) / 2), picture);
}

Announcer::Announcer(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
    m_pause.setSingleShot(true);
    // A coarse timer may end up to a twentieth early; a screen reader needs the whole pause to finish a notice.
    m_pause.setTimerType(Qt::PreciseTimer);
    connect(&m_pause, &QTimer::timeout, this, [this] {
        next();
        if (isQuiet())
            emit quietened();
    });
}

void Announcer::say(const QString &text)
{
    if (text.isEmpty() || (text == accessibleName() && m_pending.isEmpty()))
        return;
    m_pending = text;
    if (!m_pause.isActive())
        next();
}

void Announcer::tell(const QString &text)
{
    if (text.isEmpty())
        return;
    m_news.append(text);
    if (!m_pause.isActive())
        next();
}

void Announcer::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    if (held) {
        m_pause.stop();
        return;
    }
    // What waited would break into the reading of the window the focus came back to.
    if (isWaiting())
        m_pause.start(AfterHoldMs);
}

void Announcer::next()
{
    if (m_held || m_pause.isActive())
        return;
    if (!m_news.isEmpty()) {
        announce(m_news.takeFirst());
    } else if (!m_pending.isEmpty()) {
        announce(m_pending);
        m_pending.clear();
    }
}

void Announcer::announce(const QString &text)
{
    setAccessibleName(text);
    // A notification is spoken as it appears: it appears anew for each text.
    hide();
    show();
    m_pause.start(PauseMs);
    emit announced(text);
}

int BitrateSlider::bitrate() const
{
    return OptionsChoices::bitrateText(value()).toInt();
}

void BitrateSlider::setBitrate(int bitrate)
{
    int nearest = minimum();
    for (int position = minimum(); position <= maximum(); ++position) {
        const int distance = std::abs(OptionsChoices::bitrateText(position).toInt() - bitrate);
        if (distance < std::abs(OptionsChoices::bitrateText(nearest).toInt() - bitrate))
            nearest = position;
    }
    setValue(nearest);
}
