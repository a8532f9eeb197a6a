#pragma once

#include "support/test_output.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qaros::test {

// Compares a rendered image with a reference kept in the source tree. With QAROS_UPDATE_REFERENCES
// set, the reference is written anew instead. The image is also left in the output folder.
inline void ExpectMatchesReference(const QImage& image, const std::filesystem::path& reference)
{
    const QImage rendered = image.convertToFormat(QImage::Format_RGB32);
    rendered.save(QString::fromStdString((outputFolder() / reference.filename()).string()));
    const QString path = QString::fromStdString(reference.string());
    if (std::getenv("QAROS_UPDATE_REFERENCES")) {
        std::filesystem::create_directories(reference.parent_path());
        ASSERT_TRUE(rendered.save(path)) << reference;
        return;
    }
    const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << "no reference " << reference << " (QAROS_UPDATE_REFERENCES=1 makes it)";
    ASSERT_EQ(rendered.size(), expected.size()) << reference;
    int differing = 0;
    for (int y = 0; y < rendered.height(); ++y) {
        for (int x = 0; x < rendered.width(); ++x)
            differing += (rendered.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF);
    }
    EXPECT_EQ(differing, 0) << reference;
}

}
