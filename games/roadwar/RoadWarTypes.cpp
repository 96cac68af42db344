/*
 * Does a gate's arithmetic on the power and writes its label, both by switching on the same
 * operation.
 */
#include "games/roadwar/RoadWarTypes.h"

namespace RoadWarGame {

int IBuffClass::Apply(int power) const {
  switch (buffType) {
    case EbuffType::add: return power + count;
    // The result is not clamped, so power can go negative: 215 less 600 gives -385.
    case EbuffType::lose: return power - count;
    case EbuffType::chen: return power * count;
    case EbuffType::chu: return count == 0 ? power : power / count;
  }
  return 0;
}

std::string IBuffClass::Label() const {
  const char* sign = "+";
  switch (buffType) {
    case EbuffType::add: sign = "+"; break;
    case EbuffType::lose: sign = "-"; break;
    case EbuffType::chen: sign = "\u00d7"; break;
    case EbuffType::chu: sign = "\u00f7"; break;
  }
  return sign + std::to_string(count);
}

}  // namespace RoadWarGame
