#pragma once

#include "MusicInterfaces.h"

namespace zantrel {

// The files of a folder on disk: plain files and links to them, no folders.
class CSongFolder : public ISongFolder {
  public:
    std::vector<std::string> FileNames(const std::string& folder) const override;
};

} // namespace zantrel
