// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The resampled still picture comes from a cache file when one is there for its content and
// size, and is computed again, silently, when the entry is missing or damaged.
#include "ui/assets.hpp"
#include "ui/lanczos.hpp"
#include "ui/picture_cache.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets its own temporary folder with the cache inside it and a 40 by 30 source picture.
// expected is resized directly with lanczos_resize, and cached_picture must equal it whether it
// reads the cache or computes the picture again.
class PictureCache : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ui::set_picture_cache_folder(folder.path() + "/cache");
        QImage picture(40, 30, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // Every channel stays within 0 to 255: at most 39 * 6 = 234 and 29 * 8 = 232, and
                // the third channel is taken modulo 256.
                picture.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 256));
            }
        }
        ASSERT_TRUE(picture.save(source(), "PNG"));
        expected = ui::lanczos_resize(QImage(source()), 25, 17);
    }
    // Clears the cache folder setting, so no later test writes into this fixture's temporary
    // folder, which is removed along with the fixture.
    void TearDown() override { ui::set_picture_cache_folder({}); }

    QString source() const { return folder.path() + "/still.png"; }
    QStringList entries() const { return QDir(folder.path() + "/cache").entryList(QDir::Files); }
    // Takes the first file in the cache; the tests call this when only one entry exists.
    QString entry() const { return folder.path() + "/cache/" + entries().value(0); }

    QTemporaryDir folder;
    QImage expected;
};

} // namespace

TEST_F(PictureCache, AnEntryIsStoredThenUsedAsItIs) {
    // The first call finds no entry, so it computes the picture and stores exactly one.
    EXPECT_EQ(ui::cached_picture(source(), 25, 17), expected);
    ASSERT_EQ(entries().size(), 1);

    // A hit reads the entry and writes nothing: its time stays where the test put it.
    const QDateTime past = QDateTime::currentDateTime().addDays(-1);
    QFile stored(entry());
    ASSERT_TRUE(stored.open(QIODevice::ReadWrite));
    // The entry's time is set back one day; the next call must leave it there, which shows a hit
    // does not rewrite the file.
    ASSERT_TRUE(stored.setFileTime(past, QFileDevice::FileModificationTime));
    stored.close();
    EXPECT_EQ(ui::cached_picture(source(), 25, 17), expected);
    EXPECT_EQ(QFileInfo(entry()).lastModified(), past);

    // Another size is another entry.
    EXPECT_EQ(ui::cached_picture(source(), 12, 9), ui::lanczos_resize(QImage(source()), 12, 9));
    // Resizing the same source to 12 by 9 adds a second file beside the 25 by 17 one.
    EXPECT_EQ(entries().size(), 2);
}

TEST_F(PictureCache, ADamagedEntryIsComputedAgain) {
    ASSERT_FALSE(ui::cached_picture(source(), 25, 17).isNull());
    QFile stored(entry());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray good = stored.readAll();
    stored.close();
    // Four ways to spoil the stored entry: one byte replaced near the end, half the file, nothing
    // at all, and 100 bytes of text.
    const std::vector<std::pair<const char*, QByteArray>> damages{
        {"one pixel byte flipped", QByteArray(good).replace(good.size() - 5, 1, "\x7f")},
        {"cut short", good.left(good.size() / 2)},
        {"empty", QByteArray()},
        {"garbage", QByteArray(100, 'x')},
    };
    for (const auto& [name, bytes] : damages) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(stored.open(QIODevice::WriteOnly | QIODevice::Truncate));
        stored.write(bytes);
        stored.close();
        // For each kind of damage the call must still return the correct picture, with no error.
        EXPECT_EQ(ui::cached_picture(source(), 25, 17), expected);
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        // The recomputed entry must match the first one byte for byte, so storing the same picture
        // gives the same file.
        EXPECT_EQ(stored.readAll(), good); // stored again
        stored.close();
    }
}

TEST_F(PictureCache, ACacheThatCannotBeWrittenOnlyCostsTime) {
    QFile blocker(folder.path() + "/cache");
    // A plain file at the cache path stops the cache folder from being created, yet the call must
    // still return the picture.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    EXPECT_EQ(ui::cached_picture(source(), 25, 17), expected);
}

TEST_F(PictureCache, AMissingPictureIsAnAssetError) {
    // Both a missing file and a file that is not a picture must throw AssetError rather than
    // return an image.
    EXPECT_THROW(ui::cached_picture(folder.path() + "/none.png", 25, 17), ui::AssetError);
    QFile text(folder.path() + "/text.png");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    EXPECT_THROW(ui::cached_picture(text.fileName(), 25, 17), ui::AssetError);
}
