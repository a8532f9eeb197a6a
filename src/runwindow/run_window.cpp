#include "runwindow/run_window.h"

#include "runwindow/control_events.h"
#include "runwindow/control_templates.h"
#include "runwindow/handler_tag.h"
#include "runwindow/html_editor_focus.h"
#include "runwindow/archive_progress.h"
#include "runwindow/statements/lists/colist_statements.h"
#include "runwindow/message_panel.h"
#include "runwindow/statements/pictures/image_objects.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/values/slider_statements.h"

#include "base/text.h"
#include "common/window_shape.h"
#include "controls/cool_list.h"
#include "controls/klbtab.h"
#include "controls/velmo.h"
#include "forms/control_array.h"
#include "forms/list_box.h"
#include "forms/menu.h"
#include "forms/picture_box.h"
#include "forms/timer.h"
#include "tarvel/factory.h"

#include <QCloseEvent>
#include <QPainter>
#include <QCoreApplication>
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

int RunWindow::kindOf(const forms::Control& control) const
{
    if (control.index() < 0)
        return -1;
    for (int k = 0; k < controlKindCount; ++k)
        if (base::equalsIgnoringCase(controlKindInfo(k)->arrayName, control.name()))
            return k;
    return -1;
}

bool RunWindow::start()
{
    m_opened = false;
    m_firstActivationDone = false;
    m_unloaded = false;
    m_cornerRadius = 0;
    m_timers->reset();
    m_menus->reset();
    m_box->reset();
    m_look->reset();
    m_calculator->reset();
    setEnabled(true);
    m_skinBinder = std::make_unique<controls::Velmo>(m_settings.skinPictureFolder);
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
        m_comboSkin->p_IComboImg(QImage(QString::fromStdString((m_settings.skinPictureFolder / "116.bmp").string())));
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
    if (!parentWidget()) {
        QWidget* over = QApplication::activeModalWidget();
        if (!over)
            over = QApplication::activeWindow();
        if (over && over != this) {
            winId();
            if (QWindow* handle = windowHandle())
                handle->setTransientParent(over->window()->windowHandle());
        }
    }
    show();
    // Showing lets events run, and a procedure they call can end the run: the loop's quit
    // would then come before it starts, and starting clears it.
    if (!m_unloaded)
        loop.exec();
}

void RunWindow::showEvent(QShowEvent* event)
{
    forms::Form::showEvent(event);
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

bool RunWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_visual && event->type() == QEvent::Resize)
        fitScrollBarsOnResize();
    return forms::Form::eventFilter(watched, event);
}

void RunWindow::closeByUser(bool disableFirst)
{
    if (!m_session.loaded())
        return;
    if (disableFirst)
        setEnabled(false);
    if (const ProcedureCall close = m_interpreter.closeHandler(); close.key != 0)
        m_session.forward(close.key, close.argument);
    pumpIfInputWaiting();
    m_keys.mode = 0;
    m_session.requestClose();
}

void RunWindow::onEvent(forms::Control& source, forms::Event& event)
{
    if (event.name == "KeyDown" && !event.args.empty())
        m_keys.keyPressed(event.args[0].toInt());
    if (event.name == "KeyUp") {
        if (!event.args.empty())
            m_keys.keyLifted(event.args[0].toInt());
        if ((&source == this || m_keys.preview) && !event.args.empty())
            m_keys.keyReleased(event.args[0].toInt(), [this](int key, int argument) { m_session.forward(key, argument); });
        return;
    }
    if (event.name == "Timer") {
        onTimer(static_cast<forms::Timer&>(source));
        return;
    }
    if (event.name == "Click" && &source == m_menus->closeItem()) {
        closeByUser(true);
        return;
    }
    if (event.name == "Click" && m_menus->isProgramItem(source)) {
        onMenuItem(source);
        return;
    }
    if (event.name == "Click"
        && (&source == m_box->closeImage() || &source == m_box->listButton() || &source == m_box->items())) {
        onBoxEvent(source);
        return;
    }
    if (event.name == "Click" && (m_look->titleButtonIndex(source) >= 0 || m_look->rowButtonIndex(source) >= 0)) {
        onLookButton(source, m_look->titleButtonIndex(source) >= 0);
        return;
    }
    if (event.name == "Click" && m_calculator->isKey(source)) {
        m_calculator->keyClicked(source);
        return;
    }
    if (event.name == "Click" && &source == m_sheetTabs) {
        sheetTabClicked(m_sheetTabs->property("CurrentTab").toInt());
        return;
    }
    if (keepFocusOffHtmlEditor(*this, source, event))
        return;
    if (&source == m_hScroll || &source == m_vScroll) {
        if (event.name == "Change" || event.name == "Scroll")
            onScroll(source);
        return;
    }
    if (const auto part = m_messagePanel->partOf(source); part != MessagePanel::PartCount) {
        const bool enter = part == MessagePanel::InputLine && event.name == "KeyPress" && !event.args.empty()
            && event.args[0].toInt() == 13;
        if ((part != MessagePanel::InputLine && event.name == "Click") || enter)
            m_messagePanel->answer(part, m_session);
        return;
    }
    routeControlEvent(*this, source, event);
}

void RunWindow::onTimer(forms::Timer& timer)
{
    if (m_timers->indexOf(timer) >= 0)
        m_session.forwardTag(timer.tag());
    else if (&timer == &m_timers->joystickPoll())
        pollJoystick(m_joystick, m_joystickDevice, [this](int key, int argument) { m_session.forward(key, argument); });
}

void RunWindow::onMenuItem(const forms::Control& item)
{
    const std::string_view tag = trimSpaces(item.tag());
    if (tag.empty())
        return;
    const HandlerTag handler = parseHandlerTag(tag);
    const int key = procedureKey(handler.key);
    if (key == 0) {
        m_messagePanel->hide();
        return;
    }
    kiv::CommonMenuHandler& common = m_interpreter.commonMenuHandler();
    if (common.on != 0) {
        common.lastItemKey = static_cast<std::int16_t>(key);
        common.lastItemArgument = handler.argument;
        m_session.forward(common.key, common.argument);
    } else {
        m_session.forward(key, handler.argument);
    }
}

void RunWindow::onBoxEvent(const forms::Control& source)
{
    if (&source == m_box->listButton()) {
        m_box->toggleItems();
        return;
    }
    if (&source == m_box->items()) {
        const int item = m_box->items()->listIndex();
        if (item < 0)
            return;
        const DesktopBox::Handler handler = m_box->handler(item);
        m_session.forward(handler.key, handler.argument);
        m_box->itemPanel()->setVisible(false);
        pumpMessages();
        return;
    }
    const std::string_view tag = trimSpaces(source.tag());
    if (tag.empty())
        return;
    const HandlerTag handler = parseHandlerTag(tag);
    if (handler.key != 0 && handler.argument != 0)
        m_session.forward(handler.key, handler.argument);
    else
        closeByUser(false);
}

void RunWindow::onLookButton(const forms::Control& button, bool titleBar)
{
    if (!m_look->chromeOn || m_session.eventBusy())
        return;
    const std::string tag(trimSpaces(button.tag()));
    if (tag != "0:0") {
        const HandlerTag handler = parseHandlerTag(tag);
        m_session.forward(handler.key, handler.argument);
        return;
    }
    if (!titleBar)
        return;
    switch (button.index()) {
    case 0:
    case 3: closeByUser(true); return;
    case 1:
        if (m_lookTools.openBrowser)
            m_lookTools.openBrowser();
        pumpIfInputWaiting();
        return;
    case 2:
        if (m_lookTools.openImageEditor)
            m_lookTools.openImageEditor();
        return;
    case 4:
        pumpMessages();
        if (m_lookTools.openHelp)
            m_lookTools.openHelp(m_look->helpFolder);
        pumpMessages();
        return;
    default: return;
    }
}

void RunWindow::drawBackground(const QImage& picture, int width, int height)
{
    // The client area takes the window's size only once shown: the window's own size holds now.
    surface().resize(clientWidth(), clientHeight());
    QPainter painter(&surface().image());
    painter.drawImage(QRect(0, 0, width, height), picture);
    painter.end();
    client()->update();
}

void RunWindow::copyBackgroundToSheet()
{
    auto* sheet = dynamic_cast<forms::PictureBox*>(m_sheet);
    if (!sheet)
        return;
    QImage under = surface().image().copy(m_visual->geometry()).convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = qRgb(0x00, 0xFF, 0xFF); // 0xFFFF00 with red in the low byte
    for (int y = 0; y < under.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(under.scanLine(y));
        for (int x = 0; x < under.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (transparent & 0xFFFFFF))
                line[x] = 0;
    }
    const int copies = std::max<int>(1, m_pages.pageCount);
    sheet->surface().resize(sheet->width(), sheet->height());
    QPainter painter(&sheet->surface().image());
    for (int k = 0; k < copies; ++k)
        painter.drawImage(k * m_pages.pageWidth, 0, under);
    painter.end();
    sheet->update();
}

void RunWindow::placeScrollBars()
{
    const BarPlacement bars = runwindow::placeScrollBars(m_visual->width(), m_visual->height());
    if (m_hScroll)
        m_hScroll->setGeometry(bars.horizontal.left, bars.horizontal.top, bars.horizontal.width, m_hScroll->height());
    if (m_vScroll)
        m_vScroll->setGeometry(bars.vertical.left, bars.vertical.top, m_vScroll->width(), bars.vertical.height);
}

void RunWindow::onScroll(forms::Control& bar)
{
    if (!m_firstActivationDone)
        return;
    const int value = bar.property("Value").toInt();
    if (&bar == m_hScroll)
        m_sheet->move(-value, m_sheet->y());
    else
        m_sheet->move(m_sheet->x(), -value);
}

ScrollLayout RunWindow::scrollLayout() const
{
    ScrollLayout l;
    l.viewportWidth = m_visual->width();
    l.viewportHeight = m_visual->height();
    // The inner area inside a single-line border; read from the size, which is current also
    // while the window is hidden.
    const int border = m_visual->property("BorderStyle").toInt() == 1 ? 1 : 0;
    l.viewportInnerWidth = l.viewportWidth - 2 * border;
    l.viewportInnerHeight = l.viewportHeight - 2 * border;
    l.sheetWidth = m_sheet->width();
    l.sheetHeight = m_sheet->height();
    l.sheetLeft = m_sheet->x();
    l.sheetTop = m_sheet->y();
    if (m_hScroll) {
        l.horizontalBarHeight = m_hScroll->height();
        l.horizontalMax = m_hScroll->property("Max").toInt();
    }
    if (m_vScroll) {
        l.verticalBarWidth = m_vScroll->width();
        l.verticalMax = m_vScroll->property("Max").toInt();
    }
    l.pageCount = m_pages.pageCount;
    return l;
}

void RunWindow::applyFit(const ScrollFit& fit)
{
    if (m_vScroll) {
        m_vScroll->setVisible(fit.verticalVisible);
        if (fit.verticalVisible) {
            m_vScroll->raise();
            m_vScroll->setProperty("Max", fit.verticalMax);
            m_vScroll->setProperty("SmallChange", 1);
        }
        m_vScroll->resize(m_vScroll->width(), std::max(0, fit.verticalBarHeight));
    }
    if (m_hScroll) {
        m_hScroll->setVisible(fit.horizontalVisible);
        if (fit.horizontalVisible) {
            m_hScroll->raise();
            m_hScroll->setProperty("Max", fit.horizontalMax);
            m_hScroll->setProperty("SmallChange", 1);
        }
        m_hScroll->resize(std::max(0, fit.horizontalBarWidth), m_hScroll->height());
    }
    if (fit.sheetLeft || fit.sheetTop)
        m_sheet->move(fit.sheetLeft.value_or(m_sheet->x()), fit.sheetTop.value_or(m_sheet->y()));
    if (fit.verticalValue && m_vScroll)
        m_vScroll->setProperty("Value", *fit.verticalValue);
    if (fit.horizontalValue && m_hScroll)
        m_hScroll->setProperty("Value", *fit.horizontalValue);
}

void RunWindow::fitSheetScrollBars()
{
    applyFit(runwindow::fitSheetScrollBars(scrollLayout()));
}

void RunWindow::fitScrollBarsOnResize()
{
    if (!m_firstActivationDone)
        return;
    m_pages.layoutPending = 0;
    applyFit(runwindow::fitScrollBarsOnResize(scrollLayout()));
}

void RunWindow::showPage(int page)
{
    if (!m_pages.makeCurrent(page))
        return;
    m_sheet->move(-m_pages.pageOffset, 0);
    if (m_vScroll)
        m_vScroll->setProperty("Value", 0);
    m_sheet->move(m_sheet->x(), 0);
}

std::optional<std::string> RunWindow::controlText(std::string_view array, int element, std::string_view property)
{
    const forms::Control* c = control(array, element);
    if (!c || !c->hasProperty(property))
        return std::nullopt;
    return c->property(property).toText();
}

bool RunWindow::setControlText(std::string_view array, int element, std::string_view property, std::string_view text)
{
    forms::Control* c = control(array, element);
    return c && c->hasProperty(property) && c->setProperty(property, std::string(text));
}

void RunWindow::showArchiveProgress(const ArchiveProgressPlacement& placement)
{
    m_archiveProgress->show(placement);
}

void RunWindow::hideArchiveProgress()
{
    m_archiveProgress->hide();
}

bool RunWindow::archiveProgressVisible()
{
    return m_archiveProgress->visible();
}

void RunWindow::setArchiveProgress(int value, int maximum)
{
    m_archiveProgress->set(value, maximum);
}

void RunWindow::showMessagePanel(std::string_view text)
{
    m_messagePanel->showMessage(text);
}

int RunWindow::clientWidth() const
{
    return width();
}

int RunWindow::clientHeight() const
{
    return height();
}

void RunWindow::sheetTabClicked(int currentTab)
{
    const int t = currentTab + 1;
    if (t < 1 || t > sheetTabCount)
        return;
    const int page = m_pages.tabs[static_cast<std::size_t>(t)].page;
    if (page == m_pages.currentPage || page < 1 || page > sheetTabCount)
        return;
    showPage(page);
    // The procedure of the page's own row, which J may have made differ from the tab's.
    const SheetTab& shown = m_pages.tabs[static_cast<std::size_t>(page)];
    if (shown.key != 0)
        m_session.forward(shown.key, shown.argument);
    else
        m_messagePanel->hide();
}

void RunWindow::resetRunState()
{
    m_pool.reset();
    m_pages.reset();
    m_messagePanel->resetChoice();
    m_keys = {};
    m_mouse = {};
    m_joystick = {};
    m_drag->releaseGrip();
    m_frameStyle = 0;
    m_look->chromeOn = false;
    m_look->helpFolder.clear();
    m_familyStates.reset();
}

bool RunWindow::programCounterSet() const
{
    return m_interpreter.programCounterSet();
}

bool RunWindow::runFailedOrStopped() const
{
    return m_interpreter.runFailedOrStopped();
}

int RunWindow::scriptError() const
{
    return m_interpreter.scriptError();
}

void RunWindow::runProcedure(std::int16_t key, std::int16_t argument)
{
    m_interpreter.runProcedure(key, argument);
}

void RunWindow::setScriptError(int code)
{
    m_interpreter.setScriptError(code);
}

void RunWindow::stopProgram()
{
    m_interpreter.stopProgram();
}

void RunWindow::snapshotProgram()
{
    m_interpreter.snapshotProgram();
}

void RunWindow::rollBackProgram()
{
    m_interpreter.rollBackProgram();
}

void RunWindow::closeRunResources()
{
    m_timers->stopAll();
    m_interpreter.closeRunResources();
    // The work files of the sound statements. The recording file stays inside the install
    // folder's temp folder rather than at the root of a drive.
    if (m_settings.installFolder.empty())
        return;
    for (const char* name : { "-son-.wav", "capture.wav" }) {
        std::error_code ignored;
        std::filesystem::remove(m_settings.installFolder / "temp" / name, ignored);
    }
}

void RunWindow::reinitialiseRuntime()
{
    m_interpreter.reinitialiseRuntime();
    resetRunState();
}

void RunWindow::pumpMessages()
{
    QCoreApplication::processEvents();
}

void RunWindow::pumpIfInputWaiting()
{
    QCoreApplication::processEvents();
}

void RunWindow::fitLayoutIfPending()
{
    if (m_pages.layoutPending)
        fitScrollBarsOnResize();
}

void RunWindow::unloadWindow()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    hide();
    m_comboSkin.reset();
    m_skinBinder.reset();
    Q_EMIT unloaded();
}

}
