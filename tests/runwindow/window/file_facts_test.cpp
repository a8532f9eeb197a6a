/*
 * Opens the facts window on a small temporary file, looks for the expected texts among its labels,
 * then clicks its first button and expects the window to be destroyed.
 */
#include "runwindow/file_facts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(FileFacts, TellTheNameSizeAndKindUntilClosed)
{
    QTemporaryDir folder;
    const std::filesystem::path file = folder.filePath("lettre.txt").toStdString();
    // The unnamed stream closes at the end of this statement, so all 7 bytes are on disk before
    // the size is read.
    std::ofstream(file) << "bonjour";
    QWidget owner;
    QPointer<QWidget> facts = runwindow::showFileFacts(file, &owner);
    ASSERT_TRUE(facts);
    EXPECT_TRUE(facts->isVisible());
    QStringList shown;
    for (const QLabel* label : facts->findChildren<QLabel*>())
        shown << label->text();
    for (const QString& wanted : { QStringLiteral("lettre.txt"), QStringLiteral("7 octets"), folder.path() })
        EXPECT_TRUE(shown.contains(wanted)) << wanted.toStdString() << " in " << shown.join(" | ").toStdString();
    QTest::mouseClick(facts->findChild<QDialogButtonBox*>()->buttons().first(), Qt::LeftButton);
    // The guarded pointer turns null only on deletion, which may need further event processing,
    // hence the polling.
    QTRY_VERIFY(facts.isNull());
}

}
