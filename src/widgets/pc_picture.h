// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

namespace lumora {

// The PC at the left end of the link: a monitor with a blue screen, on a stand, above a
// keyboard. Drawn rather than shipped as a file, so it stays sharp at every size.
QPixmap pcPicture(int size);

} // namespace lumora
