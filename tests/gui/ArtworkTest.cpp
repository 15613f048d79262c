#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "style/Artwork.h"

namespace {

int ChannelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

}  // namespace

TEST(Artwork, TheLogoShowsItsPngSourcePixelForPixel) {
    const QImage source =
        QImage(QStringLiteral(DELK_TEST_DATA "/../../src/gui/style/images/logo.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(source.isNull());
    const QImage logo = Artwork::Logo().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(logo.size(), source.size());
    int worst = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) worst = std::max(worst, ChannelDistance(logo.pixel(x, y), source.pixel(x, y)));
    EXPECT_LE(worst, 1);  // premultiplying rounds by at most one step
}

TEST(Artwork, AnIndexedPictureCutShortOrRunningOverIsNoPicture) {
    // Three by two pixels in two colours: a run of three, then runs of one and two.
    const QByteArray header = QByteArray("DLI2") + QByteArray::fromHex("030002000200") + QByteArray::fromHex("ff0000ff") +
                              QByteArray::fromHex("00ff00ff");
    const QByteArray whole = header + QByteArray::fromHex("0300" "0101" "0200");
    const QImage picture = Artwork::IndexedPicture(whole);
    ASSERT_EQ(picture.size(), QSize(3, 2));
    EXPECT_EQ(picture.pixel(2, 0), qRgba(0, 0, 0xff, 0xff));
    EXPECT_EQ(picture.pixel(0, 1), qRgba(0, 0xff, 0, 0xff));
    EXPECT_EQ(picture.pixel(2, 1), qRgba(0, 0, 0xff, 0xff));
    for (const QByteArray& broken : {
             whole.left(whole.size() - 1),                        // the last run cut in half
             whole.left(whole.size() - 2),                        // the last run missing
             whole + QByteArray::fromHex("0100"),                 // a run after the last row
             header + QByteArray::fromHex("0400" "0200"),         // a run across a row's end
             header + QByteArray::fromHex("0000" "0300" "0300"),  // a run of nothing
             whole.left(9),
             QByteArray("DLI1") + whole.mid(4),
         })
        EXPECT_TRUE(Artwork::IndexedPicture(broken).isNull());
}
