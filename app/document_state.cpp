/*
 * Numbers the states of the instance shown and builds the window title from them, with a star
 * while the current edit number differs from the one saved last.
 */
#include "app/document_state.h"

void DocumentState::Apply(Change change)
{
    switch (change) {
    case Change::Result:
        return;
    case Change::Edit:
        current_.edit = ++lastEdit_;
        return;
    case Change::NewInstance:
        current_ = {++lastInstance_, 0};
        return;
    case Change::Recovered:
        current_ = {++lastInstance_, ++lastEdit_};
        return;
    }
}

bool DocumentState::Unsaved() const
{
    // A file opened is {1, 0}, a first edit {1, 1}. Saved there, an undo to {1, 0} is unsaved
    // again, as 0 is not 1.
    const auto saved = saved_.find(current_.instance);
    return current_.edit != (saved == saved_.end() ? 0 : saved->second);
}

std::string WorkName(std::string_view fileName)
{
    return fileName.empty() ? "Bez názvu" : std::string(fileName);
}

std::string WindowTitle(const DocumentState& state, std::string_view fileName)
{
    if (!state.AnythingShown() && fileName.empty())
        return "Trasimo";
    std::string title = state.Unsaved() ? "*" : "";
    title += WorkName(fileName);
    title += " – Trasimo";
    return title;
}
