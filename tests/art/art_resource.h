// Where the art tests find a picture: the resource the game compiles in.
#pragma once

#include <QString>

namespace qmtest {

inline QString ArtResource(const QString& name) {
  return ":/art/" + name + ".svg";
}

}  // namespace qmtest
