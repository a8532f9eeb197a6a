#include "runwindow/run_window.h"

#include "qttext/qt_text.h"
#include "runwindow/control_templates.h"
#include "runwindow/archive_progress.h"
#include "runwindow/statements/lists/colist_statements.h"
#include "runwindow/message_panel.h"
#include "runwindow/statements/pictures/image_objects.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/values/slider_statements.h"

#include "base/text.h"
#include "common/window_shape.h"
#include "controls/klbtab.h"
#include "controls/velmo.h"
#include "forms/control_array.h"
#include "tarvel/factory.h"

#include <QCloseEvent>
#include <QApplication>
#include <QEventLoop>
#include <QWindow>

namespace runwindow {

namespace {

// Control kinds that keep their tab stop at the first activation.
bool keepsTabStop(std::string_view typeName)
{
    static constexpr std::string_view kept[] = { "WebBrowser", "Cadres", "ScriptControl", "Shape", "Label", "Timer",
        "ImageList", "Toolbar", "Frame", "Line", "Image", "Adodc", "ProgressBar", "Form", "Menu", "CommonDialog" };
    for (std::string_view k : kept)
        if (base::equalsIgnoringCase(k, typeName))
            return true;
    return false;
}

void removeTabStop(QWidget* widget)
{
    if (widget->focusPolicy() & Qt::TabFocus)
        widget->setFocusPolicy(static_cast<Qt::FocusPolicy>(widget->focusPolicy() & ~Qt::TabFocus));
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<forms::Control*>(child))
            removeTabStop(child);
}

}

RunWindow::RunWindow(Interpreter& interpreter, RunWindowSettings settings, QWidget* parent)
    : forms::Form(parent)
    , m_interpreter(interpreter)
    , m_settings(std::move(settings))
{
    setName("Frmentre4");
    setScaleMode(forms::ScaleMode::Pixels);
    m_interpreter.registerControlEvents(m_controlEventHandlers);
    setEventSink([this](forms::Control& source, forms::Event& event) { onEvent(source, event); });
    buildFixedElements();
    buildTemplates();
}

RunWindow::~RunWindow()
{
    // Taking the skins off shows and resizes the window, whose events need every part still there.
    m_comboSkin.reset();
    m_skinBinder.reset();
}

void RunWindow::buildFixedElements()
{
    m_visual = createTemplate(ControlClass::PictureBox, client());
    adopt(m_visual, "Visual");
    m_sheet = createTemplate(ControlClass::PictureBox, m_visual);
    adopt(m_sheet, "Feuille");
    m_hScroll = createTemplate(ControlClass::HorizontalScrollBar, m_visual);
    if (m_hScroll)
        adopt(m_hScroll, "HScroll");
    m_vScroll = createTemplate(ControlClass::VerticalScrollBar, m_visual);
    if (m_vScroll)
        adopt(m_vScroll, "VScroll");
    // The sheet's bars are 200 twips thick, as its fit assumes.
    if (m_hScroll)
        m_hScroll->resize(m_hScroll->width(), scrollBarThickness);
    if (m_vScroll)
        m_vScroll->resize(scrollBarThickness, m_vScroll->height());
    m_sheetTabs = add<controls::KLBTab>("KFeuille");
    m_sheetTabs->setVisible(false);
    for (forms::Control* c : { m_visual, m_sheet }) {
        runwindow::setProperty(c, "BorderStyle", 0);
        runwindow::setProperty(c, "ScaleMode", 3);
        c->setVisible(true);
    }
    m_messagePanel = std::make_unique<MessagePanel>(*this);
    m_archiveProgress = std::make_unique<ArchiveProgress>(*this);
    m_visual->installEventFilter(this);
    m_timers = std::make_unique<RunTimers>(*this);
    m_menus = std::make_unique<RunMenus>(*this);
    m_box = std::make_unique<DesktopBox>(*this);
    m_look = std::make_unique<DesktopLook>(*this);
    m_drag = std::make_unique<ObjectDrag>(*this);
    m_calculator = std::make_unique<CalculatorPanel>(*this);
}

void RunWindow::buildTemplates()
{
    for (int k = 0; k < controlKindCount; ++k) {
        const ControlKindInfo info = *controlKindInfo(k);
        QWidget* container = info.layer == Layer::Sheet ? static_cast<QWidget*>(m_sheet) : client();
        if (forms::Control* c = createTemplate(info.controlClass, container)) {
            adopt(c, std::string(info.arrayName), 0);
            c->setTag("0:0");
            applyDesignSettings(k, *c);
        }
    }
    // Image objects start black, 855 twips a side.
    if (forms::Control* imageObject = element(imageObjectKind, 0)) {
        imageObject->setBackColor(0);
        imageObject->resizeNow(QSize(57, 57));
    }
    buildMultiColumnLists(*this);
}

int RunWindow::elementCount(int kind) const
{
    const auto info = controlKindInfo(kind);
    return info ? const_cast<RunWindow*>(this)->controlArray(info->arrayName).count() : 0;
}

bool RunWindow::createElement(int kind, int index)
{
    const auto info = controlKindInfo(kind);
    return info && controlArray(info->arrayName).load(index) != nullptr;
}

int RunWindow::ensureElement(int kind, int n)
{
    return m_pool.ensureElement(kind, n);
}

forms::Control* RunWindow::element(int kind, int index) const
{
    const auto info = controlKindInfo(kind);
    return info ? control(info->arrayName, index) : nullptr;
}

forms::Control* RunWindow::ensuredElement(int kind, int n)
{
    return element(kind, ensureElement(kind, n));
}

bool RunWindow::isMultiColumnList(const forms::Control& control) const
{
    return runwindow::isMultiColumnList(control);
}

int RunWindow::kindOf(const forms::Control& control) const
{
    if (control.index() < 0)
        return -1;
    for (int k = 0; k < controlKindCount; ++k)
        if (base::equalsIgnoringCase(controlKindInfo(k)->arrayName, base::TextView(control.name())))
            return k;
    return -1;
}

bool RunWindow::start()
{
    m_startedFrom = QApplication::activeModalWidget();
    if (!m_startedFrom)
        m_startedFrom = QApplication::activeWindow();
    m_opened = false;
    m_firstActivationDone = false;
    m_unloaded = false;
    m_cornerRadius = 0;
    m_timers->open();
    m_menus->reset();
    m_box->reset();
    m_look->reset();
    m_calculator->reset();
    setEnabled(true);
    m_skinBinder = std::make_unique<controls::Velmo>(m_settings.skinPictureFolder);
    // The window's own surface is drawn on in pixels from the start.
    setProperty("ScaleMode", 3);
    pumpMessages();
    if (!m_session.start())
        return false;
    applySkins();
    if (m_cornerRadius > 0)
        common::RoundFormCorners(*this, m_cornerRadius, 0, 0);
    return true;
}

void RunWindow::applySkins()
{
    if (m_frameStyle < 2) {
        pumpMessages();
        m_comboSkin = tarvel::CreateInstance<tarvel::_clsRCMCombo>(tarvel::CLSID_clsRCMCombo);
        if (!m_comboSkin)
            return;
        m_comboSkin->p_OParentObj(this);
        m_comboSkin->p_IComboImg(QImage(qttext::pathToQString(m_settings.skinPictureFolder / "116.bmp")));
        m_comboSkin->p_FrameColor(0x808080);
        m_comboSkin->p_FrameHighLite(0x808080);
        m_comboSkin->p_FrameStyle(1);
        m_comboSkin->Attatch_ComboBox();
        return;
    }
    m_skinBinder->Combo(0, this);
    m_skinBinder->slidat(SliderSkinColor, this);
}

void RunWindow::exec()
{
    if (m_unloaded)
        return;
    QEventLoop loop;
    connect(this, &RunWindow::unloaded, &loop, &QEventLoop::quit);
    // The run window is modal: above a tool window that is modal itself it
    // takes the input, and gives it back when the run ends.
    setWindowModality(Qt::ApplicationModal);
    if (!parentWidget() && m_startedFrom && m_startedFrom != this) {
        winId();
        if (QWindow* handle = windowHandle())
            handle->setTransientParent(m_startedFrom->window()->windowHandle());
    }
    show();
    // Showing lets events run, and a procedure they call can end the run: the loop's quit
    // would then come before it starts, and starting clears it.
    if (!m_unloaded)
        loop.exec();
}

void RunWindow::setVisible(bool visible)
{
    if (visible && !m_firstActivationDone && !isVisible())
        m_focusBeforeShow = focusWidget();
    forms::Form::setVisible(visible);
    // The activation lets events run, and a procedure they call can end the run. After the
    // window system's show, the hide of that end takes the window off the screen and gives the
    // input back to the window under it; inside the show event, the show came after the hide.
    if (visible && isVisible())
        activateOnce();
}

void RunWindow::activateOnce()
{
    if (m_firstActivationDone)
        return;
    m_firstActivationDone = true;
    m_menus->translateCaptions();
    pumpMessages();
    if (!m_opened || runFailedOrStopped())
        return;
    for (forms::Control* c : controls())
        if (!keepsTabStop(c->typeName()))
            removeTabStop(c);
    pumpMessages();
    // The window takes the focus as its active control: the one the start procedure gave it, or
    // the window itself.
    QWidget* active = m_focusBeforeShow;
    if (active && active != this && isAncestorOf(active) && active->isVisible() && active->isEnabled())
        active->setFocus();
    else
        setFocus();
    pumpMessages();
}

void RunWindow::closeEvent(QCloseEvent* event)
{
    // The close button ends the run through the one teardown, like every other close.
    event->ignore();
    if (m_unloaded)
        return;
    hide();
    closeByUser(false);
}

void RunWindow::changeEvent(QEvent* event)
{
    forms::Form::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        giveWayToFullScreenVideo();
}

bool RunWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_visual && event->type() == QEvent::Resize)
        fitScrollBarsOnResize();
    return forms::Form::eventFilter(watched, event);
}

}
