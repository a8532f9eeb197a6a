/*
 * Keeps the window's texture slots: fills them from picture files, exchanges images with picture
 * frames, saves them as bitmaps and adds more slots. A slot's tag is the name it is found by, and
 * an empty tag marks it free. The slot list belongs to the window while textureSlotLast sits in
 * the ray tracer state, so searches and clearing here go through lastSlot, which respects both.
 */
#include "runwindow/statements/raytracer/raytracer_statements.h"

#include "base/number_text.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/surfaces/picture_frames.h"
#include "runwindow/statements/raytracer/raytracer_state.h"
#include "runwindow/statements/statement_io.h"

#include "base/confined_path.h"
#include "base/install_folder.h"
#include "base/text.h"
#include "forms/picture_box.h"
#include "gfx/picture.h"

#include <filesystem>

namespace runwindow {

namespace raytrace {
namespace {

// The highest slot index that can be asked for, not a count: indexes 0 to 32 make 33 slots.
constexpr int textureSlotMost = 32;

std::vector<std::shared_ptr<TextureSlot>>& slotsOf(StatementHost& host)
{
    return windowRayTracer(host).textures;
}

// The slots 0..TextureSlotLast that exist.
int lastSlot(StatementHost& host)
{
    // Gives -1 for an empty list, so loops up to it do not run. With textureSlotLast 10 and only 5
    // slots it gives 4, which keeps the index inside the list.
    return std::min(rayTracer().textureSlotLast, static_cast<int>(slotsOf(host).size()) - 1);
}

// Gives the lowest free slot, or null when none is free. Nothing is reserved: the slot stays free
// until the caller sets its tag.
std::shared_ptr<TextureSlot> firstFreeSlot(StatementHost& host)
{
    for (int i = 0; i <= lastSlot(host); ++i)
        if (slotsOf(host)[static_cast<std::size_t>(i)]->tag.empty())
            return slotsOf(host)[static_cast<std::size_t>(i)];
    return nullptr;
}

// The slot object stays in the list, so the indexes of the others do not shift.
void freeSlot(TextureSlot& slot)
{
    slot.setImage({});
    slot.tag.clear();
}

// folder, a separator unless it ends with one, then name.
std::filesystem::path texturePath(const StatementIo& io, const base::Text& folder, base::TextView name)
{
    const bool separated = !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
    return io.filePath(separated || folder.empty() ? folder + name : folder + "/" + name);
}

void loadTexture(StatementIo& io, StatementHost& host)
{
    const auto folderText = io.text();
    if (!folderText)
        return;
    const base::Text folder = kiv::trimSpaces(*folderText);
    // The slot is looked for before the file name is read, but a full table is answered only
    // afterwards, so both arguments are used up in either case.
    const std::shared_ptr<TextureSlot> slot = firstFreeSlot(host);
    const auto fileText = io.text();
    if (!fileText)
        return;
    const base::Text file = kiv::trimSpaces(*fileText);
    if (!slot) {
        io.storeNumber(0);
        return;
    }
    // The name is looked for as written, then in lower case.
    std::filesystem::path path = texturePath(io, folder, file);
    base::FileDescriptor opened = io.openFoundFile(path);
    if (!base::isRegularFile(opened)) {
        path = texturePath(io, folder, base::lowerCase(file));
        opened = io.openFoundFile(path);
    }
    if (file.empty() || !base::isRegularFile(opened)) {
        io.storeNumber(0);
        return;
    }
    slot->setImage(gfx::loadPicture(opened, path));
    const base::Text lower = base::lowerCase(file);
    // The last four characters are dropped as the dot and extension, so "Wood.BMP" gets the tag
    // "wood". The size test keeps the subtraction from wrapping round on a shorter name.
    slot->tag = kiv::trimSpaces(lower.substr(0, lower.size() > 4 ? lower.size() - 4 : 0));
    io.storeNumber(1);
}

void copyTexture(StatementIo& io, StatementHost& host)
{
    const auto v = io.numbers(2, true);
    if (!v)
        return;
    const auto text = io.text();
    if (!text)
        return;
    const std::shared_ptr<TextureSlot> slot = textureNamed(host, rayName(*text));
    forms::PictureBox* frame = pictureFrame(host, kiv::wholeInRange((*v)[1], 0, 24));
    if (slot && frame) {
        // The first number gives the direction: 1 puts the slot's image into the frame, 0 takes
        // the frame's image into the slot.
        if (kiv::wholeInRange((*v)[0], 0, 1) == 1) {
            frame->setPicture(slot->image());
        } else {
            frame->surface().keepImageAsPicture();
            slot->setImage(frame->surface().image());
        }
    }
    // The answer depends on the slot alone, not on whether the frame exists.
    io.storeNumber(slot ? 1 : 0);
}

void saveTexture(StatementIo& io, StatementHost& host)
{
    const auto nameText = io.text();
    if (!nameText)
        return;
    const base::Text name = rayName(*nameText);
    const std::shared_ptr<TextureSlot> slot = textureNamed(host, name);
    const auto folderText = io.text();
    if (!folderText)
        return;
    if (!slot) {
        io.storeNumber(0);
        return;
    }
    // Tested after the missing slot is answered, so an unknown name gives 0 in restricted mode
    // too. It must stay ahead of the encoding and writing below.
    if (io.refusedInRestrictedMode())
        return;
    const std::filesystem::path path = texturePath(io, kiv::trimSpaces(*folderText), name + ".bmp");
    // The new file replaces the old one whole; a failed save leaves the old one and answers 0.
    host.pumpMessages();
    // The bitmap is built in memory first. If that gives no bytes, the && below skips the write
    // and the existing file is not touched.
    const std::string bytes = gfx::encodedPicture(slot->image(), gfx::Bmp);
    io.storeNumber(!bytes.empty() && io.writeFoundFile(path, bytes) ? 1 : 0);
}

void addSlots(StatementIo& io, StatementHost& host)
{
    const auto n = io.number();
    if (!n)
        return;
    const int count = kiv::wholeInRange(*n, 0, textureSlotMost);
    // The list only grows. size - 1 is the highest index, so with 11 slots and a count of 12 two
    // are added, making indexes 0 to 12; a smaller count adds none. The size is read afresh on
    // each pass because pumping messages can let other code run.
    while (static_cast<int>(slotsOf(host).size()) - 1 < count) {
        slotsOf(host).push_back(std::make_shared<TextureSlot>());
        host.pumpMessages();
    }
    // Taken from the list rather than from the request, so a small request answers the last index
    // that really exists.
    rayTracer().textureSlotLast = static_cast<int>(slotsOf(host).size()) - 1;
    io.storeNumber(rayTracer().textureSlotLast);
}

}
}

void execTexture3r(StatementIo& io, StatementHost& host)
{
    using namespace raytrace;
    switch (io.option()) {
    case 'A':
        for (int i = 0; i <= lastSlot(host); ++i)
            freeSlot(*slotsOf(host)[static_cast<std::size_t>(i)]);
        return;
    case 'B':
        if (const auto text = io.text())
            io.storeNumber(findTextureSlot(host, rayName(*text)) ? 1 : 0);
        return;
    case 'C':
        if (const auto text = io.text()) {
            const std::shared_ptr<TextureSlot> slot = textureNamed(host, rayName(*text));
            if (slot)
                freeSlot(*slot);
            io.storeNumber(slot ? 1 : 0);
        }
        return;
    case 'D': loadTexture(io, host); return;
    case 'E':
        if (const auto text = io.text()) {
            const std::shared_ptr<TextureSlot> slot = firstFreeSlot(host);
            if (slot) {
                // E claims a slot for a name before it has an image; the tag goes through rayName
                // as the lookups do, so they can match it.
                slot->setImage({});
                slot->tag = rayName(*text);
            }
            io.storeNumber(slot ? 1 : 0);
        }
        return;
    case 'F': copyTexture(io, host); return;
    case 'G': saveTexture(io, host); return;
    case 'H': addSlots(io, host); return;
    case 'I': io.storeNumber(rayTracer().textureSlotLast); return;
    default: return;
    }
}

}
