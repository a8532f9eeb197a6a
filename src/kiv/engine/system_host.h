#pragma once
// The engine host of the running system: texts from the language table,
// the cipher key from the system settings, the keyword names of the editor
// and the notice of a refused statement that the window layer shows.

#include "kiv/engine/engine_host.h"

#include "base/language_table.h"
#include "base/system_settings.h"

#include <functional>

namespace kiv {

class SystemHost : public EngineHost {
public:
    // keywords: the table programs are compiled with; none: the built-in names.
    SystemHost(const base::LanguageTable& texts, const base::SystemSettings& settings, const base::KeywordTable* keywords = nullptr)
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

private:
    const base::LanguageTable& m_texts;
    const base::SystemSettings& m_settings;
    const base::KeywordTable* m_keywords;
    std::function<void()> m_notAllowedNotice;
};

} // namespace kiv
