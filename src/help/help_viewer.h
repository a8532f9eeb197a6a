#pragma once

// Frmdoc, the documentation viewer: a borderless window over the work area with the topic list
// on the right (one bar per sub-folder of the documents folder, one item per ".rtf" file in it)
// and the chosen document on the left. It is shown modally.

#include <QDialog>
#include <QString>

#include <filesystem>

class QToolBox;

namespace controls {
class Cadres;
class FlatBtn;
}

namespace richtext {
class RichTextBox;
}

namespace help {

struct HelpViewerSettings {
    std::filesystem::path installFolder;
    // A running program's help folder; empty for the system's documentation.
    std::filesystem::path programHelpFolder {};
    // The main window's work area, in pixels.
    QRect workArea {};
    // The item key of the document shown on opening (see HelpViewer::topicKeys); empty for none.
    QString topic {};
};

// The program's help folder when it exists, else the install folder's "documentation",
// made when missing.
std::filesystem::path documentFolder(const HelpViewerSettings& settings);

class HelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit HelpViewer(HelpViewerSettings settings, QWidget* parent = nullptr);

    const std::filesystem::path& folder() const { return m_folder; }
    QToolBox* topics() const { return m_topics; }
    richtext::RichTextBox* textBox() const { return m_text; }
    // The bars' keys, and an item's key is the bar key, ":" and the document's name, in capitals.
    QStringList topicKeys() const;
    // Shows the document of an item key; a missing document empties the box.
    void openTopic(const QString& key);
    // The menu's print entry: the shown document in the print preview.
    void print();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void layoutViewer();
    void resetViewer();
    void fillTopics();
    void emptyText(bool withSize);

    void showOpeningTopic();

    std::filesystem::path m_folder;
    QString m_openingTopic;
    controls::FlatBtn* m_close = nullptr;
    controls::Cadres* m_listFrame = nullptr;
    controls::Cadres* m_textFrame = nullptr;
    QToolBox* m_topics = nullptr;
    richtext::RichTextBox* m_text = nullptr;
    bool m_activated = false;
};

// Shows the viewer modally and returns when it closes.
void showHelpViewer(const HelpViewerSettings& settings, QWidget* parent);

}
