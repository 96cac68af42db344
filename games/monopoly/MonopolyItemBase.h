#pragma once
#include "engine/base/Color.h"
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "games/monopoly/MonopolyTypes.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace Monopoly {

/// One square of the ring: its type, its owner and the colours that show the owner. The name
/// sits on the white card of the square in the owner's colour, the price on the coloured band.
class MonopolyItemBase : public eng::Component {
 public:
  eng::Ref<eng::Node> itemRt;
  eng::Ref<eng::Text> priceText;
  eng::Ref<eng::Text> nameText;
  eng::Ref<eng::Image> bgImg;
  /// Where the square sits on the board; tokens stand beside it.
  eng::Vec2 point;
  EMonopolyItemType itemType = EMonopolyItemType::House;

  EMonopolyItemState ItemState() const { return itemState; }

  /// Paints the ordinary properties as unowned (a railway keeps its own look until it is
  /// first bought) and captures the square's point.
  void Init(EMonopolyItemType type);
  /// The new owner at once; with effect the band fades to the owner's colour and the texts
  /// follow when it has.
  void SetItem(EMonopolyItemState state, bool effect);

  void Start() override { Init(itemType); }

  struct Look {
    eng::Color background, name, price;
  };
  static Look LookOf(EMonopolyItemState state);

 private:
  void SetTexts(const Look& look);
  EMonopolyItemState itemState = EMonopolyItemState::Idle;
};

}  // namespace Monopoly
