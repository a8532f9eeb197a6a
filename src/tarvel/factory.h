#pragma once

#include "tarvel/identifiers.h"
#include "tarvel/interfaces.h"

#include <QUuid>

#include <cstdint>
#include <memory>

namespace tarvel {

enum class CreateResult : std::uint32_t {
    Created = 0,
    ClassNotAvailable = 0x80040111, // no creatable class has that identifier
    NoInterface = 0x80004002, // the class does not offer the interface asked for
};

// Creates an object of a creatable class by its class identifier; null for any other identifier.
// The one name the skin library exports.
[[gnu::visibility("default")]] std::unique_ptr<Unknown> CreateObject(const QUuid& classId);

// Creates an object and answers it through the interface Interface; no object is left when
// the class is unknown or lacks the interface.
template <class Interface>
std::unique_ptr<Interface> CreateInstance(const QUuid& classId, CreateResult* result = nullptr)
{
    auto report = [result](CreateResult r) { if (result) *result = r; };
    std::unique_ptr<Unknown> object = CreateObject(classId);
    if (!object) {
        report(CreateResult::ClassNotAvailable);
        return {};
    }
    auto* wanted = static_cast<Interface*>(object->QueryInterface(Interface::IID));
    if (!wanted) {
        report(CreateResult::NoInterface);
        return {};
    }
    object.release();
    report(CreateResult::Created);
    return std::unique_ptr<Interface>(wanted);
}

}
