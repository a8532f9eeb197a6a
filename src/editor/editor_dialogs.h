#pragma once

// The questions and messages of the program editor, shown modally.

#include <optional>
#include <string>

class QWidget;

namespace editor {

class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;

    // A message, as it stands.
    virtual void showMessage(const std::string& text) = 0;
    // Two buttons; true when the first was pressed.
    virtual bool choose(const std::string& firstButton, const std::string& secondButton) = 0;
    // A name to enter, starting from initial; nullopt when not validated.
    virtual std::optional<std::string> askName(const std::string& caption, const std::string& initial) = 0;
};

// The dialogs as plain message and input boxes over a window.
class BoxDialogs : public EditorDialogs {
public:
    explicit BoxDialogs(QWidget* owner) : m_owner(owner) { }

    void showMessage(const std::string& text) override;
    bool choose(const std::string& firstButton, const std::string& secondButton) override;
    std::optional<std::string> askName(const std::string& caption, const std::string& initial) override;

private:
    QWidget* m_owner;
};

}
