// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/panel_painter.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace lumora::led {
namespace {

struct Colour {
    qint64 red;
    qint64 green;
    qint64 blue;
};

// clang-format off
constexpr Colour kLitCentre{255, 238, 190};
constexpr Colour kLitRim   {255, 150,  20};
constexpr Colour kGlow     {255, 140,  10};
constexpr Colour kUnlit    { 56,  34,  12};
// clang-format on

// A pixel is the mean of kSamples x kSamples points spread evenly over it. Lengths are counted
// in half the distance between two points, so that every point and the dot's centre lie on
// whole numbers: a pitch of p pixels is 2 * kSamples * p of these steps, and the centre is at
// kSamples * p on both axes.
constexpr qint64 kSamples = 8;

// The LED is a disc of radius (7 p - 3) / 20 pixels at a pitch of p: a little over a third of
// the pitch when the dots are large, less when they are small, so that a dark gap stays
// between neighbours even three pixels apart. A lit one glows faintly from its rim out to the
// edge of its cell. Lengths squared are kept a hundred times over, in whole numbers.
struct DotGeometry {
    explicit DotGeometry(int pitch)
        : halfPitch(kSamples * pitch),
          radius100(kSamples * kSamples * (7 * pitch - 3) * (7 * pitch - 3)) {}

    qint64 halfPitch;
    qint64 radius100; // the disc's radius squared, times 100

    bool inDisc(qint64 distanceSquared) const { return 100 * distanceSquared <= radius100; }
    bool inGlow(qint64 distanceSquared) const { return distanceSquared < halfPitch * halfPitch; }
};

// A point's colour, in 65536ths of a step of each channel.
constexpr qint64 kFraction = 65536;

// Inside the disc: from the bright centre to the amber rim, by the squared distance. In the
// glow: fading from a sixth of the glow colour at the rim to nothing at the edge of the cell.
Colour litPoint(const DotGeometry& dot, qint64 distanceSquared) {
    if (dot.inDisc(distanceSquared)) {
        const qint64 whole = dot.radius100;
        const qint64 out = 100 * distanceSquared;
        const qint64 in = whole - out;
        const auto mix = [&](qint64 centre, qint64 rim) {
            return (centre * in + rim * out) * kFraction / whole;
        };
        return {mix(kLitCentre.red, kLitRim.red), mix(kLitCentre.green, kLitRim.green),
                mix(kLitCentre.blue, kLitRim.blue)};
    }
    if (dot.inGlow(distanceSquared)) {
        const qint64 left = 100 * (dot.halfPitch * dot.halfPitch - distanceSquared);
        const qint64 whole = 6 * (100 * dot.halfPitch * dot.halfPitch - dot.radius100);
        const auto fade = [&](qint64 glow) { return glow * kFraction * left / whole; };
        return {fade(kGlow.red), fade(kGlow.green), fade(kGlow.blue)};
    }
    return {0, 0, 0};
}

Colour unlitPoint(const DotGeometry& dot, qint64 distanceSquared) {
    if (!dot.inDisc(distanceSquared))
        return {0, 0, 0};
    return {kUnlit.red * kFraction, kUnlit.green * kFraction, kUnlit.blue * kFraction};
}

using PointColour = Colour (*)(const DotGeometry&, qint64);

// One dot, pitch x pitch pixels, row by row. At small pitches no pixel is covered whole, so
// the dot is brightened until its brightest pixel has the red of `brightest`: a lit LED stays
// bright, an unlit one faint, at every size.
QList<QRgb> dotPicture(int pitch, PointColour colourAt, qint64 brightest) {
    const qint64 centre = kSamples * pitch;
    const DotGeometry dot(pitch);
    QList<Colour> sums(qsizetype(pitch) * pitch, Colour{0, 0, 0});
    for (int j = 0; j < pitch; ++j) {
        for (int i = 0; i < pitch; ++i) {
            Colour& sum = sums[j * pitch + i];
            for (qint64 v = 0; v < kSamples; ++v) {
                const qint64 dy = 2 * kSamples * j + 2 * v + 1 - centre;
                for (qint64 u = 0; u < kSamples; ++u) {
                    const qint64 dx = 2 * kSamples * i + 2 * u + 1 - centre;
                    const Colour point = colourAt(dot, dx * dx + dy * dy);
                    sum.red += point.red;
                    sum.green += point.green;
                    sum.blue += point.blue;
                }
            }
        }
    }
    // A channel is its sum over the pixel's points, divided by their number (and kFraction);
    // brightened, it is divided by the reddest sum and multiplied by `brightest` instead.
    qint64 reddest = 1;
    for (const Colour& sum : sums)
        reddest = std::max(reddest, sum.red);
    const qint64 divisor = std::min(kSamples * kSamples * kFraction * brightest, reddest);
    const auto channel = [&](qint64 sum) {
        return int(std::min<qint64>(255, (sum * brightest + divisor / 2) / divisor));
    };
    QList<QRgb> pixels;
    pixels.reserve(sums.size());
    for (const Colour& sum : sums)
        pixels.append(qRgb(channel(sum.red), channel(sum.green), channel(sum.blue)));
    return pixels;
}

struct DotPictures {
    QList<QRgb> lit;
    QList<QRgb> unlit;
};

// Worked out once for each pitch the windows ask for.
const DotPictures& dotPictures(int pitch) {
    static std::map<int, DotPictures> made;
    auto found = made.find(pitch);
    if (found == made.end()) {
        found = made.emplace(pitch, DotPictures{dotPicture(pitch, litPoint, kLitCentre.red),
                                                dotPicture(pitch, unlitPoint, kUnlit.red)})
                    .first;
    }
    return found->second;
}

} // namespace

int dotPitch(QSize area, const DotPicture& picture) {
    const int columns = std::max<int>(1, int(picture.columns.size()));
    return std::max(1, std::min(area.width() / columns, area.height() / kPanelRows));
}

QImage renderPanel(const DotPicture& picture, int pitch) {
    const int columns = int(picture.columns.size());
    QImage image(columns * pitch, kPanelRows * pitch, QImage::Format_RGB32);
    const DotPictures& dots = dotPictures(pitch);
    const std::size_t rowBytes = std::size_t(pitch) * sizeof(QRgb);
    for (int y = 0; y < kPanelRows; ++y) {
        for (int j = 0; j < pitch; ++j) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y * pitch + j));
            const QRgb* lit = dots.lit.constData() + qsizetype(j) * pitch;
            const QRgb* unlit = dots.unlit.constData() + qsizetype(j) * pitch;
            for (int x = 0; x < columns; ++x)
                std::memcpy(line + qsizetype(x) * pitch, picture.isLit(x, y) ? lit : unlit,
                            rowBytes);
        }
    }
    return image;
}

} // namespace lumora::led
