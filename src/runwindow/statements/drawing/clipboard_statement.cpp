/*
 * Moves text and images between the statement's operands, the drawing surfaces and the system
 * clipboard. The option letter picks the action, and picture() resolves the frame or sheet for the
 * two that involve an image. What the clipboard holds is looked up once, before any option changes
 * it.
 */
#include "runwindow/statements/drawing/clipboard_statement.h"

#include "base/number_text.h"
#include "runwindow/statements/surfaces/picture_targets.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/statement_io.h"

#include "forms/control.h"
#include "forms/picture_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cmath>

namespace runwindow {

namespace {

std::optional<DrawingTarget> picture(StatementIo& io, StatementHost& host)
{
    // An unreadable operand and a target without a surface both come back as empty, so callers
    // need one test.
    const auto n = io.number();
    if (!n)
        return std::nullopt;
    const DrawingTarget t = drawingTarget(host, targets::framesAndSheet, kiv::wholeInRange(std::trunc(*n), 0, 25));
    return t.surface ? std::optional(t) : std::nullopt;
}

}

void execClipboard(StatementIo& io, StatementHost& host)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const char option = io.option();
    // Refused before the clipboard's contents are looked at.
    if (option == 'C' && io.refusedInRestrictedMode())
        return;
    // Qt owns this object and may drop it when the clipboard changes, so the options that clear
    // the clipboard do not use it.
    const QMimeData* held = clipboard->mimeData();
    switch (option) {
    case 'A': clipboard->clear(); return;
    case 'B':
        // An empty text leaves the clipboard as it was.
        if (const auto text = io.text(); text && !text->empty()) {
            clipboard->clear();
            clipboard->setText(qttext::toQString(*text));
        }
        return;
    case 'C':
        io.storeText(held && held->hasText() ? qttext::fromQString(clipboard->text()) : base::Text());
        return;
    case 'D':
        // The target is resolved before clearing, so a bad one does not cost the user the current
        // contents.
        if (const auto t = picture(io, host)) {
            clipboard->clear();
            clipboard->setImage(t->surface->image());
        }
        return;
    case 'E':
        // The operand is read first, so it is consumed even when there is no image to paste.
        if (const auto t = picture(io, host); t && held && held->hasImage()) {
            auto* box = static_cast<forms::PictureBox*>(t->control);
            box->setPicture(QImage());
            box->setPicture(clipboard->image());
        }
        return;
    // Text wins over an image: contents offering both answer 1.
    case 'F': io.storeNumber(held && held->hasText() ? 1 : held && held->hasImage() ? 2 : 0); return;
    default: return;
    }
}

}
