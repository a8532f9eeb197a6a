// What the start bar's icons do.

#include "desktop/desktop_window.h"

#include "base/text_encoding.h"
#include "base/trash.h"
#include "common/host_window.h"
#include "common/user_messages.h"
#include "desktop/side_bar.h"
#include "documents/panel/documents_panel.h"
#include "editor/editor_dialogs.h"
#include "editor/instruction_assistant.h"
#include "editor/program_editor_panel.h"
#include "editor/program_engine.h"
#include "media/media_panel.h"
#include "organiser/organiser_panel.h"
#include "web/local_web_server.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>

namespace desktop {

namespace fs = std::filesystem;

namespace {

using common::languageText;

// Why the local web server did not start, for the user.
base::Text webServerFailureText(const web::LocalWebServer& server)
{
    using Failure = web::LocalWebServer::StartFailure;
    const base::Text start("Le serveur web local ne peut pas demarrer : ");
    // ServerEnded and None leave the switch for the general sentence that points to the log. With
    // no default label, a compiler can warn when a new failure is not handled here.
    switch (server.lastFailure()) {
    case Failure::ServerMissing:
        return start + "apache2 n'est pas installe.";
    case Failure::PortTaken:
        return start + "le port " + base::Text(std::to_string(server.port())) + " est pris par un autre programme.";
    case Failure::NoWebFolder:
        return start + "sa configuration (web/conf/httpd.conf) manque.";
    case Failure::ServerEnded:
    case Failure::None:
        break;
    }
    return start + "il s'est arrete (voir web/logs/error.log).";
}

// Where the server listens after a start that found its port taken.
base::Text webServerMovedText(const web::LocalWebServer& server)
{
    // The literal is split after \xE9 because a hex escape takes in every hex digit that follows:
    // unsplit, the "c" of "coute" would become part of the number.
    return base::Text("Le port " + std::to_string(server.portLeft()) + " est pris : le serveur web local \xE9" "coute sur le port "
        + std::to_string(server.port()) + ".");
}

}

// The first close request is refused and turned into a click on icon 0, which asks for
// confirmation. The zero timer lets this handler return before that dialog opens. Once confirmed,
// the click calls close() again, and this time the flag lets the event through.
void DesktopWindow::closeEvent(QCloseEvent* event)
{
    if (m_quitInProgress) {
        event->accept();
        return;
    }
    event->ignore();
    QTimer::singleShot(0, this, [this] { clickStartBarIcon(0); });
}

// Hides the side bar before anything else, whichever icon was clicked, then acts on the icon's
// index. An index without a case has no further effect.
void DesktopWindow::clickStartBarIcon(int index)
{
    if (m_sideBar)
        m_sideBar->hide();
    switch (index) {
    case 0:
        if (m_quitInProgress)
            return;
        if (!m_dialogs.choose(languageText(8) + " Kiv", languageText(18)))
            return;
        // Set before events are processed and before close(): a quit click still waiting in the
        // queue then returns at once, and closeEvent accepts instead of asking again.
        m_quitInProgress = true;
        QCoreApplication::processEvents();
        web::TheLocalWebServer().stop();
        stopPlayback();
        emit quitConfirmed();
        close();
        return;
    case 1:
        stopPlayback();
        QCoreApplication::processEvents();
        // The do-nothing lambda stands in for an unset gadgetWindow, since calling an empty
        // std::function throws.
        common::frmTol::instance().ainvisible(*this, m_tools.gadgetWindow ? m_tools.gadgetWindow : std::function<void()>([] { }),
            [this] { editorPanel().razlpa0(); });
        return;
    case 2:
        if (!base::emptyTrash())
            common::ShowMessageText(base::fromUtf8("La corbeille n'a pas pu être vidée entièrement : ce qu'elle garde encore y reste"));
        return;
    case 3:
        sideBar().show();
        sideBar().raise();
        // A child widget counts as visible only while its parents are shown, so this test has to
        // follow show(). An open program list gives way to the theme page.
        if (sideBar().programList()->isVisible()) {
            sideBar().closeProgramList();
            sideBar().showThemePage();
        }
        return;
    case 4:
        openImageEditor();
        return;
    case 5:
        documentsPanel().openFromStartBar();
        // The same number goes to bankPanel and listBankMenuPrograms: 1 for documents here, 0 for
        // media and 2 for the organiser below. Keep the two in step.
        showPanel(&bankPanel(1));
        enableStartBarIcons(0);
        listBankMenuPrograms(1);
        return;
    case 6: {
        auto& editor = editorPanel();
        editor.combo18()->hide();
        editor.combo19()->hide();
        editor.combo20()->hide();
        editor.showThemeEntries(true);
        editor.combo4()->show();
        editor.combo2()->show();
        // razlpa0 runs while webProjectMode is still true; the flag is cleared only afterwards.
        if (editor.webProjectMode)
            editor.razlpa0();
        editor.webProjectMode = false;
        editor.assistant().resetAssistant();
        editor.show();
        editor.prepareForShow();
        editor.listWebSites();
        enableStartBarIcons(0);
        return;
    }
    case 7: {
        openBrowser(false);
        m_engine.reset();
        auto& editor = editorPanel();
        editor.text1()->clear();
        // Only the edit text of combo4 is blanked and its entries stay, whereas clear() empties
        // combo1 and combo2 of theirs.
        editor.combo4()->setEditText({});
        editor.combo1()->clear();
        editor.combo2()->clear();
        m_engine.setLastProcedureKey(0);
        editor.bar1()->setValue(0);
        editor.bar1()->setToolTip("0%");
        return;
    }
    case 8:
        buildHiddenPanels();
        showPanel(&bankPanel(0));
        enableStartBarIcons(0);
        listBankMenuPrograms(0);
        mediaPanel().openPanel();
        return;
    case 9:
        organiserPanel().openPanel();
        showPanel(&bankPanel(2));
        enableStartBarIcons(0);
        listBankMenuPrograms(2);
        return;
    case 10:
        if (!m_tools.fileManager)
            return;
        QCoreApplication::processEvents();
        m_tools.fileManager();
        QCoreApplication::processEvents();
        return;
    case 11: {
        if (!m_localWebServerAvailable)
            return;
        auto& server = web::TheLocalWebServer();
        // Override cursors are stacked, so this one needs exactly one restore. Both the stop and
        // the start branch reach it, and it comes before a message is shown.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        bool failed = false;
        if (server.running()) {
            QCoreApplication::processEvents();
            server.stop();
        } else {
            failed = !server.start();
            QCoreApplication::processEvents();
        }
        QApplication::restoreOverrideCursor();
        // Stopping leaves failed false and running() false, so it shows no message. A start that
        // had to change port, say from 80 to 8080, has a non-zero portLeft() and reports both
        // numbers.
        if (failed)
            m_dialogs.showMessage(webServerFailureText(server));
        else if (server.running() && server.portLeft() != 0)
            m_dialogs.showMessage(webServerMovedText(server));
        showWebServerState();
        return;
    }
    case 12:
        stopPlayback();
        QCoreApplication::processEvents();
        showDocumentation();
        QCoreApplication::processEvents();
        return;
    case 13:
        QCoreApplication::processEvents();
        // The first test guards against calling an empty function; the texts are reloaded only
        // when the editor returns something other than 0.
        if (m_tools.translationEditor && m_tools.translationEditor() != 0)
            retranslate();
        return;
    case 14: {
        QCoreApplication::processEvents();
        // Toggles between the two heights: the full screen height changes to the desktop height,
        // and any other value to the screen height. The member stays in twips and is divided only
        // for resize(), and layOut() runs once the new size is set.
        m_windowHeightTwips = m_windowHeightTwips == m_context.screenHeightTwips ? m_context.desktopHeightTwips : m_context.screenHeightTwips;
        QCoreApplication::processEvents();
        resize(width(), m_windowHeightTwips / forms::twipsPerPixel);
        QCoreApplication::processEvents();
        layOut();
        update();
        return;
    }
    default:
        // The tools of the other icons open windows this desktop does not have yet.
        return;
    }
}

}
