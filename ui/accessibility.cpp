#include "accessibility.h"

#include "optionschoices.h"

#include <QAccessibleWidget>
#include <QPainter>

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

/** The gauge as a progress bar whose value is its percent, and whose value text is what it shows. */
class GaugeInterface final : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit GaugeInterface(PercentGauge *gauge)
        : QAccessibleWidget(gauge, QAccessible::ProgressBar)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return gauge()->text();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return gauge()->percent(); }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    PercentGauge *gauge() const { return static_cast<PercentGauge *>(widget()); }
};

/** The bitrate slider as a slider whose value is the bitrate itself, from the first bitrate to the last. */
class BitrateSliderInterface final : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit BitrateSliderInterface(BitrateSlider *slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QStringLiteral("%1 kbit/s").arg(slider()->bitrate());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return slider()->bitrate(); }
    void setCurrentValue(const QVariant &value) override { slider()->setBitrate(value.toInt()); }
    QVariant maximumValue() const override { return OptionsChoices::BitrateTable.last().toInt(); }
    QVariant minimumValue() const override { return OptionsChoices::BitrateTable.first().toInt(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    BitrateSlider *slider() const { return static_cast<BitrateSlider *>(widget()); }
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

} // namespace Accessibility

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
    return m_normal.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    // Drawn as a label draws its picture: at the left, centred in the height.
    const QPixmap &picture = m_highlighted || hasFocus() ? m_highlightedPicture : m_normal;
    const QSizeF size = picture.deviceIndependentSize();
    QPainter painter(this);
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
    connect(&m_pause, &QTimer::timeout, this, [this] {
        if (!m_pending.isEmpty())
            announce();
    });
}

void Announcer::say(const QString &text)
{
    if (text.isEmpty() || (text == accessibleName() && m_pending.isEmpty()))
        return;
    m_pending = text;
    if (!m_pause.isActive())
        announce();
}

void Announcer::announce()
{
    setAccessibleName(m_pending);
    m_pending.clear();
    // A notification is spoken as it appears: it appears anew for each text.
    hide();
    show();
    m_pause.start(PauseMs);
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
