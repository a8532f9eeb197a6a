// The site-model panel of the page editor: the models of the archive, and a
// new site of the chosen theme made from one.

#include "pageeditor/page_editor_window.h"

#include "pageeditor/site_tree.h"
#include "pageeditor/window_parts.h"

#include "base/windows1252.h"
#include "common/user_messages.h"
#include "controls/flat_button.h"
#include "forms/control.h"

#include <QListWidget>

#include <system_error>

namespace pageeditor {

namespace fs = std::filesystem;

// Builds the panel once and leaves it hidden; openSiteModelPanel() fills and shows it. Places are
// twips divided as whole numbers: the buttons start at 600 / 15 = 40 and 3260 / 15 = 217 pixels
// and are 170 wide, so the first ends before the second begins.
void PageEditorWindow::buildSiteModelPanel()
{
    m_modelPanel = new QWidget(this);
    m_modelPanel->setObjectName("Picture10");
    m_modelPanel->setAutoFillBackground(true);
    m_modelPanel->resize(6420 / 15, 6420 / 15);
    m_modelPanel->hide();
    m_models = new QListWidget(m_modelPanel);
    m_models->setObjectName("List5");
    m_models->setGeometry(600 / 15, 1080 / 15, 5220 / 15, 4740 / 15);
    const std::pair<int, int> buttons[] = { { 600, 2 }, { 3260, 623 } };
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        auto* button = new controls::FlatBtn(m_modelPanel);
        button->setObjectName(QString("Xcomm1_%1").arg(6 + i));
        button->setGeometry(buttons[i].first / 15, 600 / 15, 2560 / 15, 330 / 15);
        button->setButtonBackColor(0xFFFFFF);
        button->setCaption(common::CapitalizeFirst(common::languageText(buttons[i].second)));
        // i is captured by value because the click comes long after the loop has ended: 0 closes
        // the panel, 1 makes the site.
        button->on("Click", [this, i](forms::Event&) {
            if (i == 0)
                m_modelPanel->hide();
            else
                installSiteModel();
        });
    }
}

void PageEditorWindow::openSiteModelPanel()
{
    const fs::path models = m_context.installFolder / "archive" / "modweb";
    // Errors are only collected here: a folder that can't be made simply gives an empty list
    // below.
    std::error_code error;
    if (!fs::is_directory(models, error))
        fs::create_directories(models, error);
    // The list is read again at each opening, so rows from the last opening must go first or they
    // would show twice.
    m_models->clear();
    for (const auto& model : listSiteModels(models)) {
        auto* item = new QListWidgetItem(qttext::toQString(model.title), m_models);
        item->setData(Qt::UserRole, parts::pathText(model.path));
    }
    m_programsPanel->hide();
    m_modelPanel->raise();
    m_modelPanel->show();
}

// Needs a selected model and a chosen theme before it asks for anything. A cancelled question, a
// bad name or a taken name leaves the panel open, so the user can try again.
void PageEditorWindow::installSiteModel()
{
    const QListWidgetItem* model = m_models->currentItem();
    if (!model || m_themeFolder.empty())
        return;
    const auto typed = m_context.dialogs->askName(common::languageText(402), {});
    if (!typed)
        return;
    // Turns back the path text that openSiteModelPanel() stored with the row; the row's title is
    // only for show.
    const fs::path folder = parts::pathOf(model->data(Qt::UserRole).toString());
    const CreateResult result = createSiteFromModel(m_themeFolder, folder, *typed);
    if (result == CreateResult::BadName)
        return;
    if (result == CreateResult::Exists) {
        m_context.dialogs->showText(400);
        return;
    }
    listSites();
    m_modelPanel->hide();
}

}
