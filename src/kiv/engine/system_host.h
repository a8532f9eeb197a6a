#pragma once
// The engine host of the running system: texts from the language table,
// the cipher key from the system settings, the keyword names of the editor,
// the notice of a refused statement that the window layer shows, the
// desktop's facts and the end of the session.

#include "kiv/engine/engine_host.h"

#include "base/language_table.h"
#include "base/system_facts.h"
#include "base/system_settings.h"

#include <functional>

namespace kiv {

class SystemHost : public EngineHost {
public:
    // keywords: the table programs are compiled with; none: the built-in names.
    SystemHost(base::LanguageTable& texts, const base::SystemSettings& settings, const base::KeywordTable* keywords = nullptr)
        : m_texts(texts)
        , m_settings(settings)
        , m_keywords(keywords)
    {
    }

    std::string languageText(int number) const override { return m_texts.text(number); }
    std::string defaultCipherKey() const override { return m_settings.cipherKey; }
    std::string defaultFileCipherKey() const override { return m_settings.defaultFileCipherKey; }
    void tellScriptNotAllowed() const override
    {
        if (m_notAllowedNotice)
            m_notAllowedNotice();
    }
    const base::KeywordTable& keywordTable() const override { return m_keywords ? *m_keywords : builtInKeywords(); }
    void setNotAllowedNotice(std::function<void()> notice) { m_notAllowedNotice = std::move(notice); }

    void setLanguageText(int number, const std::string& text) const override { m_texts.setText(number, text); }
    bool saveLanguageTexts(const std::filesystem::path& file) const override { return m_texts.save(file); }
    bool reloadLanguageTexts(const std::filesystem::path& file) const override { return m_texts.read(file); }

    std::string currentDesktopFolder() const override { return m_desktopFolder ? *m_desktopFolder : std::string(); }
    void setCurrentDesktopFolder(const std::string* folder) { m_desktopFolder = folder; }
    ScreenFacts screenFacts() const override { return m_screenFacts ? m_screenFacts() : ScreenFacts {}; }
    void setScreenFacts(std::function<ScreenFacts()> facts) { m_screenFacts = std::move(facts); }

    // Shutting down and restarting are asked of the service manager; logging
    // off ends the desktop session. None is ever forced.
    void endSession(int how) const override
    {
        if (m_session)
            m_session->end(how == 0 ? base::SessionEnd::ShutDown : how == 1 ? base::SessionEnd::Reboot : base::SessionEnd::LogOff, false);
    }
    void setSessionControl(base::SessionControl* session) { m_session = session; }

private:
    base::LanguageTable& m_texts;
    const base::SystemSettings& m_settings;
    const base::KeywordTable* m_keywords;
    std::function<void()> m_notAllowedNotice;
    const std::string* m_desktopFolder = nullptr;
    std::function<ScreenFacts()> m_screenFacts;
    base::SessionControl* m_session = nullptr;
};

} // namespace kiv
