// The operator's choices kept between runs (the UTC clock), in the user's
// configuration folder.
#pragma once

#include <memory>

class QSettings;

namespace kestavola {

std::unique_ptr<QSettings> OpenSettings();

}  // namespace kestavola
