#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "Artwork.h"

namespace {

int ChannelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

}  // namespace

TEST(Artwork, TheLogoShowsItsPngSourcePixelForPixel) {
    const QImage source =
        QImage(QStringLiteral(DELK_TEST_DATA "/../../src/shell/images/logo.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(source.isNull());
    const QImage logo = Artwork::Logo().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(logo.size(), source.size());
    int worst = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) worst = std::max(worst, ChannelDistance(logo.pixel(x, y), source.pixel(x, y)));
    EXPECT_LE(worst, 1);  // premultiplying rounds by at most one step
}

TEST(Artwork, AnIndexedPictureCutShortIsNoPicture) {
    const QByteArray whole = QByteArray("DLI1") + QByteArray::fromHex("020001000100") + QByteArray::fromHex("ff0000ff") +
                             QByteArray(2, '\0');
    const QImage picture = Artwork::IndexedPicture(whole);
    ASSERT_EQ(picture.size(), QSize(2, 1));
    EXPECT_EQ(picture.pixel(1, 0), qRgba(0, 0, 0xff, 0xff));
    for (const QByteArray& cut : {whole.left(whole.size() - 1), whole.left(9), QByteArray("PNG1") + whole.mid(4)})
        EXPECT_TRUE(Artwork::IndexedPicture(cut).isNull());
}
