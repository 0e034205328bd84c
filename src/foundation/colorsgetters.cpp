/*
 * Maps each of the three result colours to a strong and a pale painting colour. A colour still at
 * its default gives a fixed replacement; otherwise the strong form is the stored colour itself,
 * and the pale form is a lightened copy packed back into one integer.
 */
#include "colorsgetters.h"

#include "mainresultcolors.h"

#include <algorithm>

namespace {

// The stored colour as it is, unless it still equals its default.
qint32 strong(const Tinterpretcolor &color, qint32 replacement)
{
    return color.getcolor() == color.defaultcolor() ? replacement : color.getcolor();
}

// Red + 25, green + 25, blue + 150 from the stored components, each at most 255.
qint32 pale(const Tinterpretcolor &color, qint32 replacement)
{
    if (color.getcolor() == color.defaultcolor())
        return replacement;
    const auto lighter = [](int component, int added) { return std::min(component + added, 255); };
    // The components are packed with red in the low byte, green times 256 and blue times 65536.
    // For example, red 240 becomes min(265, 255) = 255.
    return lighter(color.getred(), 25) + lighter(color.getgreen(), 25) * 256
           + lighter(color.getblue(), 150) * 65536;
}

} // namespace

qint32 inrangecolor() { return strong(*colorinrange, 0x00FC7C); }
qint32 alertcolor() { return strong(*coloralert, 0x00A5FF); }
qint32 problemcolor() { return strong(*colorproblem, 0x4763FF); }
qint32 inrangelightcolor() { return pale(*colorinrange, 0x32CD32); }
qint32 alertlightcolor() { return pale(*coloralert, 0x2FFFAD); }
qint32 problemlightcolor() { return pale(*colorproblem, 0x5C5CCD); }
