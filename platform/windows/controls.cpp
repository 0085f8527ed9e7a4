#include "platform/windows/controls.h"

#include "platform/runtime/assistive_listening.h"
#include "platform/runtime/dispatch.h"
#include "platform/runtime/qt_text.h"
#include "platform/windows/form.h"
#include "platform/windows/form_window.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>

#include <string>

namespace {

class DoubleClickLabel : public QLabel
{
public:
    DoubleClickLabel(TLabel& label, QWidget* parent) : QLabel(parent), label_(label) {}

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QLabel::mouseDoubleClickEvent(event);
        if (label_.OnDblClick)
            Dispatch(label_.OnDblClick);
    }

private:
    TLabel& label_;
};

// A whole decimal number within the range, nothing else: no sign, no spaces, no hex. Leading
// zeros are allowed, as many as typed.
bool parsePosition(const std::string& text, int min, int max, int& value)
{
    if (text.empty())
        return false;
    long long parsed = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        parsed = parsed * 10 + (c - '0');
        // Further digits only make it larger, so a long text cannot overflow.
        if (parsed > max)
            return false;
    }
    if (parsed < min)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

// The position a text that is no valid position stands for: a whole number beyond the range
// the nearer bound, as a user who typed more than the most would expect; anything else the
// last valid position.
int usedPosition(const std::string& text, int min, int max, int last)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return last;
    // Only digits: every one past the first nonzero makes it larger, so a long text is large.
    const std::size_t first = text.find_first_not_of('0');
    if (first == std::string::npos)
        return min; // zero, and so below a range that does not hold it
    if (text.size() - first > 9)
        return max;
    const int value = std::stoi(text.substr(first));
    return value < min ? min : (value > max ? max : value);
}

} // namespace

// ---- TLabel ----

struct TLabel::Impl
{
    std::unique_ptr<DoubleClickLabel> widget;
};

TLabel::TLabel(TForm& owner, int left, int top, std::string_view caption)
    : impl_(std::make_unique<Impl>())
{
    impl_->widget = std::make_unique<DoubleClickLabel>(*this, owner.window().client());
    impl_->widget->move(left, top);
    SetCaption(caption);
}

TLabel::~TLabel() = default;

void TLabel::SetCaption(std::string_view caption)
{
    impl_->widget->setText(toQString(caption));
    impl_->widget->adjustSize();
}

std::string TLabel::Caption() const
{
    return impl_->widget->text().toStdString();
}

void TLabel::SetHint(std::string_view hint)
{
    impl_->widget->setToolTip(toQString(hint));
}

std::string TLabel::Hint() const
{
    return impl_->widget->toolTip().toStdString();
}

int TLabel::Left() const
{
    return impl_->widget->x();
}

int TLabel::Top() const
{
    return impl_->widget->y();
}

// ---- TButton ----

struct TButton::Impl
{
    std::unique_ptr<QPushButton> widget;
};

TButton::TButton(TForm& owner, int left, int top, int width, int height, std::string_view caption)
    : impl_(std::make_unique<Impl>())
{
    impl_->widget = std::make_unique<QPushButton>(toQString(caption), owner.window().client());
    impl_->widget->setGeometry(left, top, width, height);
    QObject::connect(impl_->widget.get(), &QPushButton::clicked, [this] {
        if (OnClick)
            Dispatch(OnClick);
    });
}

TButton::~TButton() = default;

std::string TButton::Caption() const
{
    return impl_->widget->text().toStdString();
}

bool TButton::Enabled() const
{
    return impl_->widget->isEnabled();
}

void TButton::SetEnabled(bool enabled)
{
    impl_->widget->setEnabled(enabled);
}

void TButton::Click()
{
    impl_->widget->click();
}

// ---- TLabeledEdit ----

struct TLabeledEdit::Impl
{
    std::unique_ptr<QLineEdit> edit;
    std::unique_ptr<QLabel> label;
};

TLabeledEdit::TLabeledEdit(TForm& owner, int left, int top, int width, int height,
                           std::string_view label)
    : impl_(std::make_unique<Impl>())
{
    QWidget* client = owner.window().client();
    impl_->edit = std::make_unique<QLineEdit>(client);
    impl_->edit->setGeometry(left, top, width, height);
    impl_->label = std::make_unique<QLabel>(toQString(label), client);
    impl_->label->adjustSize();
    // The caption sits just above the edit, 3 pixels clear of it.
    impl_->label->move(left, top - impl_->label->height() - 3);
    impl_->label->setBuddy(impl_->edit.get());
}

TLabeledEdit::~TLabeledEdit() = default;

std::string TLabeledEdit::Text() const
{
    return impl_->edit->text().toStdString();
}

void TLabeledEdit::SetText(std::string_view text)
{
    impl_->edit->setText(toQString(text));
}

std::string TLabeledEdit::LabelCaption() const
{
    return impl_->label->text().toStdString();
}

// ---- TUpDown ----

namespace {

// The arrow keys step the position, as the arrows do: in the edit and on the arrow pair.
class ArrowKeys : public QObject
{
public:
    explicit ArrowKeys(TUpDown& upDown) : upDown_(upDown) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                Dispatch([this, key] { upDown_.Step(key == Qt::Key_Up ? 1 : -1); });
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TUpDown& upDown_;
};

// One arrow of the pair. Pressed with the mouse it steps at once and, held down, again and
// again until released, as the keyboard repeats a held key. A click leaves the keyboard focus
// where it was, in the edit as a rule; only Tab brings the focus to the pair.
class ArrowButton : public QToolButton
{
public:
    ArrowButton(Qt::ArrowType arrow, QWidget* pair) : QToolButton(pair)
    {
        setArrowType(arrow);
        setFocusPolicy(Qt::NoFocus);
        setAutoRepeat(true);
    }

protected:
    // The pair has the focus as a whole: each arrow shows it inside its own face.
    void paintEvent(QPaintEvent* event) override
    {
        QToolButton::paintEvent(event);
        if (!parentWidget()->hasFocus())
            return;
        QStylePainter painter(this);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
};

// The two arrows as one stop of the tab order, taken by Tab alone; it repaints its arrows
// when it gains or loses the focus, since they show it.
class ArrowPair : public QWidget
{
public:
    explicit ArrowPair(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::TabFocus); }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QWidget::focusInEvent(event);
        repaintArrows();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QWidget::focusOutEvent(event);
        repaintArrows();
    }

private:
    void repaintArrows()
    {
        for (QWidget* arrow : findChildren<QWidget*>())
            arrow->update();
    }
};

} // namespace

struct TUpDown::Impl
{
    std::unique_ptr<ArrowKeys> keys;
    std::unique_ptr<ArrowPair> pair; // gone before the keys it watches through
    QToolButton* up = nullptr;
    QToolButton* down = nullptr;
};

TUpDown::TUpDown(TForm& owner, TLabeledEdit& associate, int min, int max, int position)
    : impl_(std::make_unique<Impl>()), min_(min), max_(max), position_(min), associate_(associate)
{
    QLineEdit* edit = associate_.impl_->edit.get();
    const QRect box = edit->geometry();
    // Created right after the edit, the pair follows it in the tab order.
    impl_->pair = std::make_unique<ArrowPair>(owner.window().client());
    impl_->pair->setGeometry(box.right() + 1, box.top(), 16, box.height());
    // Read as a value from the first: a screen reader's view of a widget is made once.
    impl_->pair->setProperty(AccessibleMinimumProperty, min_);
    impl_->pair->setProperty(AccessibleMaximumProperty, max_);
    impl_->pair->setProperty(AccessibleValueProperty, position);
    const int half = box.height() / 2;
    auto* up = new ArrowButton(Qt::UpArrow, impl_->pair.get());
    up->setGeometry(0, 0, 16, half);
    auto* down = new ArrowButton(Qt::DownArrow, impl_->pair.get());
    down->setGeometry(0, half, 16, box.height() - half);
    // Pressed, not clicked: a held arrow repeats by being pressed again, and the release
    // that ends it steps no further.
    QObject::connect(up, &QToolButton::pressed, [this] { Dispatch([this] { Step(1); }); });
    QObject::connect(down, &QToolButton::pressed, [this] { Dispatch([this] { Step(-1); }); });

    impl_->keys = std::make_unique<ArrowKeys>(*this);
    edit->installEventFilter(impl_->keys.get());
    impl_->pair->installEventFilter(impl_->keys.get());
    impl_->up = up;
    impl_->down = down;
    // Typed text moves the position as much as the arrows do.
    QObject::connect(edit, &QLineEdit::textChanged, impl_->pair.get(), [this] { tellPosition(); });
    // Once the user is done with the field (Enter, or the focus gone elsewhere), it shows
    // the position that will be used.
    QObject::connect(edit, &QLineEdit::editingFinished, impl_->pair.get(),
                     [this] { showUsedPosition(false); });
    SetPosition(position);
}

void TUpDown::SetArrowNames(std::string_view up, std::string_view down)
{
    impl_->up->setAccessibleName(toQString(up));
    impl_->down->setAccessibleName(toQString(down));
    // The pair, a stop of the tab order, is read as the count it steps.
    impl_->pair->setAccessibleName(toQString(associate_.LabelCaption()));
    tellPosition();
}

// The arrows read "Počet měst: 6"; at a bound, the arrow that cannot step further says so.
void TUpDown::tellPosition() const
{
    // Read as the program would read it now, without taking the text: only a read by the
    // program moves the position it keeps.
    int now = position_;
    parsePosition(associate_.Text(), min_, max_, now);
    const QString position = toQString(associate_.LabelCaption()) + QStringLiteral(" %1").arg(now);
    impl_->up->setAccessibleDescription(now >= max_ ? position + QStringLiteral(", nejvíce")
                                                    : position);
    impl_->down->setAccessibleDescription(now <= min_ ? position + QStringLiteral(", nejméně")
                                                      : position);
    impl_->pair->setAccessibleDescription(position);
    // The pair, the stop of the tab order, is read as the count with its bounds.
    QWidget* pair = impl_->pair.get();
    const bool changed = pair->property(AccessibleValueProperty).toInt() != now;
    pair->setProperty(AccessibleValueProperty, now);
    if (changed && AssistiveTechnologyListens()) {
        QAccessibleValueChangeEvent event(pair, now);
        TellAssistiveTechnology(event);
    }
}

TUpDown::~TUpDown()
{
    associate_.impl_->edit->removeEventFilter(impl_->keys.get());
}

// The typed text is taken when the position is read, as the arrows and the program read it;
// a text that is no valid position is replaced by the position used instead.
int TUpDown::Position() const
{
    if (!parsePosition(associate_.Text(), min_, max_, position_))
        showUsedPosition(true);
    return position_;
}

// A text that is no valid position is never left standing as if it were taken: the field is
// corrected to the position used. Only while the user is still typing in the field, an empty
// text is left for the number to come.
void TUpDown::showUsedPosition(bool whileTyping) const
{
    const std::string text = associate_.Text();
    if (parsePosition(text, min_, max_, position_))
        return;
    if (whileTyping && text.empty() && associate_.impl_->edit->hasFocus())
        return;
    position_ = usedPosition(text, min_, max_, position_);
    associate_.SetText(std::to_string(position_));
}

void TUpDown::SetPosition(int position)
{
    position_ = position < min_ ? min_ : (position > max_ ? max_ : position);
    associate_.SetText(std::to_string(position_));
}

void TUpDown::Step(int delta)
{
    SetPosition(Position() + delta);
}
