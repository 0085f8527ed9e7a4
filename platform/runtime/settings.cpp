/*
 * Stores values through QSettings and checks them on the way back, so that a missing key or an
 * unusable value reads as nothing. Texts are held to MaxText in both directions: a longer one is
 * silently skipped when written and dropped when read.
 */
#include "platform/runtime/settings.h"

#include "platform/runtime/qt_text.h"
#include "platform/runtime/settings_hook.h"

#include <QSettings>
#include <QStringList>

struct TSettings::Store
{
    // The organisation and the program named at start-up (TApplication) choose the place.
    QSettings settings;
};

namespace {

std::optional<std::string> bounded(const QString& text)
{
    // Measured after conversion, since the limit counts UTF-8 bytes and "č" takes two of them.
    std::string utf8 = text.toStdString();
    if (utf8.size() > TSettings::MaxText)
        return std::nullopt;
    return utf8;
}

} // namespace

TSettings::TSettings() : store_(std::make_unique<Store>()) {}

// Defined here because unique_ptr needs the complete Store to delete it.
TSettings::~TSettings() = default;

std::optional<std::string> TSettings::Text(std::string_view key) const
{
    const QVariant value = store_->settings.value(toQString(key));
    // A missing key gives an invalid value, which fails this test too.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return bounded(value.toString());
}

void TSettings::SetText(std::string_view key, std::string_view text)
{
    // A text that is too long leaves the value stored before in place.
    if (text.size() <= MaxText)
        store_->settings.setValue(toQString(key), toQString(text));
}

std::optional<int> TSettings::Number(std::string_view key) const
{
    const QVariant value = store_->settings.value(toQString(key));
    if (!value.isValid())
        return std::nullopt;
    // Kept as text in a settings file: "2" reads as 2, "zwei" as nothing.
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return number;
}

void TSettings::SetNumber(std::string_view key, int value)
{
    store_->settings.setValue(toQString(key), value);
}

std::vector<std::string> TSettings::Texts(std::string_view key, std::size_t limit) const
{
    const QVariant value = store_->settings.value(toQString(key));
    // A list of one is read back from a settings file as a single text.
    QStringList list;
    if (value.typeId() == QMetaType::QStringList)
        list = value.toStringList();
    else if (value.typeId() == QMetaType::QString)
        list << value.toString();
    std::vector<std::string> texts;
    for (const QString& text : list) {
        // Counts the texts kept, so one that is too long uses up no place: with a limit of 2, "a",
        // an overlong text and "b" give "a" and "b".
        if (texts.size() == limit)
            break;
        if (std::optional<std::string> kept = bounded(text))
            texts.push_back(std::move(*kept));
    }
    return texts;
}

void TSettings::SetTexts(std::string_view key, const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        if (text.size() <= MaxText)
            list << toQString(text);
    store_->settings.setValue(toQString(key), list);
}

void KeepSettingsIn(const std::string& folder)
{
    // setPath does not affect QSettings objects that already exist, so this must run before a
    // TSettings is created.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, toQString(folder));
}
