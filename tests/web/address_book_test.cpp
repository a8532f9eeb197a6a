// Address books as files: the entries read, the limit of shown entries, and
// additions and removals that keep every other byte of the book.

#include "web/address_book.h"
#include "support/file_bytes.h"

#include "base/replacing_file.h"
#include "support/test_output.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

std::string pairs(int from, int to)
{
    std::string bytes;
    for (int i = from; i <= to; ++i)
        bytes += "Titre " + std::to_string(i) + "\r\nhttp://s/" + std::to_string(i) + "\r\n";
    return bytes;
}

TEST(AddressBook, ReadsTrimmedPairsUpToTheShownLimit)
{
    const fs::path book = qaros::test::scratchFolder("address-book-read") / "b.dat";
    ASSERT_TRUE(base::writeWholeFile(book, "0\r\n  Un, deux  \r\n http://a/?x=1,2 \r\nSeul\r\n"));
    const auto entries = web::readAddressBook(book);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    EXPECT_EQ((*entries)[0].title, "Un, deux") << "a line is one value, commas included";
    EXPECT_EQ((*entries)[0].address, "http://a/?x=1,2");
    EXPECT_EQ((*entries)[1].title, "Seul");
    EXPECT_EQ((*entries)[1].address, "");

    ASSERT_TRUE(base::writeWholeFile(book, "0\r\n" + pairs(1, 60)));
    const auto limited = web::readAddressBook(book);
    ASSERT_EQ(limited->size(), 51u);
    EXPECT_EQ(limited->back().title, "Titre 51");
    EXPECT_FALSE(web::readAddressBook(book.parent_path() / "absent.dat"));
}

TEST(AddressBook, AddingAndRemovingKeepTheRestByteForByte)
{
    const fs::path folder = qaros::test::scratchFolder("address-book-write");
    const fs::path book = folder / "b.dat";
    ASSERT_TRUE(web::createAddressBook(book));
    EXPECT_EQ(fileBytes(book), "0\r\n");
    EXPECT_FALSE(web::createAddressBook(book)) << "an existing book is not written over";

    // A first line other than "0" is kept, and entries past the shown limit too.
    const std::string start = "7\r\n" + pairs(1, 55);
    ASSERT_TRUE(base::writeWholeFile(book, start));
    ASSERT_TRUE(web::appendToAddressBook(book, "Caf\xe9", "http://c/"));
    EXPECT_EQ(fileBytes(book), start + "Caf\xe9\r\nhttp://c/\r\n");
    ASSERT_TRUE(web::appendToAddressBook(book, "TITRE 53", ""));

    ASSERT_TRUE(web::removeFromAddressBook(book, "titre 53"));
    EXPECT_EQ(fileBytes(book), "7\r\n" + pairs(1, 52) + pairs(54, 55) + "Caf\xe9\r\nhttp://c/\r\n");
    ASSERT_TRUE(web::removeFromAddressBook(book, "absent"));
    EXPECT_EQ(fileBytes(book), "7\r\n" + pairs(1, 52) + pairs(54, 55) + "Caf\xe9\r\nhttp://c/\r\n");

    // A book that is not there is neither made nor changed.
    EXPECT_FALSE(web::appendToAddressBook(folder / "absent.dat", "T", "A"));
    EXPECT_FALSE(web::removeFromAddressBook(folder / "absent.dat", "T"));
    EXPECT_FALSE(fs::exists(folder / "absent.dat"));
    // Nothing is left beside the book.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(AddressBook, ThemesAreVisibleWritableFoldersAndBooksTheirDatFiles)
{
    const fs::path adresses = qaros::test::scratchFolder("address-book-themes");
    for (const char* name : { "sites", "Outils", ".cache", "verrou" })
        fs::create_directories(adresses / name);
    fs::permissions(adresses / "verrou", fs::perms::owner_write, fs::perm_options::remove);
    base::writeWholeFile(adresses / "fichier.dat", "0\r\n");
    for (const char* name : { "b.DAT", "a.dat", "notes.txt", ".c.dat" })
        base::writeWholeFile(adresses / "sites" / name, "0\r\n");
    fs::create_directories(adresses / "sites" / "dossier.dat");

    const auto themes = web::listFavouriteThemes(adresses);
    fs::permissions(adresses / "verrou", fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(themes, (std::vector<fs::path> { adresses / "Outils", adresses / "sites" }));
    EXPECT_EQ(web::listAddressBooks(adresses / "sites"), (std::vector<fs::path> { adresses / "sites" / "a.dat", adresses / "sites" / "b.DAT" }));
}

}
