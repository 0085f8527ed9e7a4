#pragma once

#include "app/form1.h"
#include "app/window_set.h"
#include "platform/runtime/application.h"
#include "platform/services.h"
#include "platform/testing/test_hooks.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// What start-up installs between the application object and the windows.
struct PlatformServices
{
    PlatformServices() { InstallPlatformServices(); }
};

// Where a program of a test keeps its settings: a folder of the test's own, never the user's.
// A fresh one unless a folder is given, so each test starts as a program run the first time.
class KeptSettings
{
public:
    explicit KeptSettings(std::string folder)
    {
        if (folder.empty()) {
            fresh_ = std::make_unique<QTemporaryDir>();
            folder = fresh_->path().toStdString();
        }
        folder_ = folder;
        KeepSettingsIn(folder_);
    }
    const std::string& folder() const { return folder_; }

private:
    std::unique_ptr<QTemporaryDir> fresh_;
    std::string folder_;
};

// A fresh program for one test: the application object and every window, created as at
// start-up, with no settings kept from an earlier run unless `settingsFolder` names the folder
// of one (a program started again). Message boxes are answered at once and their texts kept;
// questions too, with the answer numbered `answer` (the first unless a test says otherwise).
// What the program keeps in its data folder (the unsaved work) goes to a folder of the test's
// own, removed with it; a test that needs it across two programs keeps the folder itself
// (SetAppDataFolderHook).
class AppFixture
{
public:
    explicit AppFixture(std::string settingsFolder = {}) : settings_(std::move(settingsFolder))
    {
        SetAppDataFolderHook(dataFolder_.path().toStdString());
        // A file dialog no test answers is cancelled at once: a real one would wait for no one.
        SetFileDialogHook([](const FileDialogAsked&) { return std::optional<std::string>(); });
        SetMessageHook([this](const std::string& text) { messages.push_back(text); });
        SetQuestionHook([this](const std::string& text, const std::vector<std::string>&) {
            questions.push_back(text);
            return answer;
        });
        app_.ShowMainForm();
    }
    TApplication& app() { return app_; }
    // The folder the program's settings are kept in.
    const std::string& settingsFolder() const { return settings_.folder(); }
    ~AppFixture()
    {
        SetMessageHook(nullptr);
        SetQuestionHook(nullptr);
        SetFileDialogHook(nullptr);
        SetAppDataFolderHook({});
    }

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::size_t answer = 0;

private:
    QTemporaryDir dataFolder_;
    KeptSettings settings_;
    int argc_ = 1;
    char arg0_[8] = "trasimo";
    char* argv_[2] = {arg0_, nullptr};
    TApplication app_{argc_, argv_};
    PlatformServices services_;
    WindowSet windows_;
};
