#pragma once
// Plain 2D geometry in content units.
#include <algorithm>
#include <cmath>

namespace pebble {

struct Vec2 {
    double x = 0, y = 0;
};

struct Bounds {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool contains(double x, double y) const { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }
    double width() const { return xMax - xMin; }
    double height() const { return yMax - yMin; }
};

struct Color {
    double r = 1, g = 1, b = 1;
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b; }
};

// x' = a x + c y + e, y' = b x + d y + f
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.e + c * o.f + e, b * o.e + d * o.f + f};
    }
    bool invert(Affine& out) const {
        double det = a * d - b * c;
        if (std::fabs(det) < 1e-12) return false;
        out.a = d / det;
        out.b = -b / det;
        out.c = -c / det;
        out.d = a / det;
        out.e = -(out.a * e + out.c * f);
        out.f = -(out.b * e + out.d * f);
        return true;
    }
    // Translate, then rotate (degrees, clockwise on screen since y points down), then scale.
    static Affine trs(double x, double y, double rotationDeg, double sx, double sy) {
        double r = rotationDeg * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
};

}  // namespace pebble
