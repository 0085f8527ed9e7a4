#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class TForm;

// A text label sized to its caption.
class TLabel
{
public:
    TLabel(TForm& owner, int left, int top, std::string_view caption);
    ~TLabel();
    void SetCaption(std::string_view caption);
    std::string Caption() const;
    void SetHint(std::string_view hint);
    std::string Hint() const;
    int Left() const;
    int Top() const;
    // The double-click event; the label reports it once a handler is set.
    std::function<void()> OnDblClick;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class TButton
{
public:
    TButton(TForm& owner, int left, int top, int width, int height, std::string_view caption);
    ~TButton();
    std::string Caption() const;
    bool Enabled() const;
    void SetEnabled(bool enabled);
    // Clicks the button as the user would: nothing happens while it is disabled.
    void Click();
    std::function<void()> OnClick;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A single-line edit with a caption label above it.
class TLabeledEdit
{
public:
    TLabeledEdit(TForm& owner, int left, int top, int width, int height, std::string_view label);
    ~TLabeledEdit();
    std::string Text() const;
    void SetText(std::string_view text);
    std::string LabelCaption() const;

private:
    friend class TUpDown;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The up-down arrow pair attached to an edit. Its position lives in the edit's text: a
// read takes the typed text when it is a whole decimal number within the range, leading
// zeros allowed. Any other text is refused visibly, when the field is left or Enter pressed
// in it and at a read: a whole number beyond the range is corrected to the nearer bound,
// anything else back to the last valid position. The pair follows the edit in the tab order;
// Up and Down step in either, and an arrow held down with the mouse repeats.
class TUpDown
{
public:
    TUpDown(TForm& owner, TLabeledEdit& associate, int min, int max, int position);
    ~TUpDown();
    int Position() const;
    // Keeps the position within the range and writes it into the edit.
    void SetPosition(int position);
    // One step of an arrow (+1 up, -1 down), without wrap-around.
    void Step(int delta);
    int Min() const { return min_; }
    int Max() const { return max_; }
    // What assistive technology reads for the two arrows, which show no text: each is named
    // for the step it makes, and both tell the position they step, e.g. "Počet měst: 6",
    // from the edit's caption. The pair itself is named by that caption.
    void SetArrowNames(std::string_view up, std::string_view down);

private:
    void tellPosition() const;
    // Writes the position used into the edit when its text is no valid position; `whileTyping`
    // leaves an empty text in the focused edit alone.
    void showUsedPosition(bool whileTyping) const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
    int min_;
    int max_;
    mutable int position_;
    TLabeledEdit& associate_;
};
