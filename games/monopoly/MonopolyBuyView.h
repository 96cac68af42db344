#pragma once
#include <functional>

#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "games/monopoly/MonopolyTypes.h"

namespace eng {
class Button;
class Image;
class Node;
class Text;
}  // namespace eng

namespace Monopoly {

class MonopolyGameMg;

/// The four optional continuations of a prompt.
struct BaseCallback {
  std::function<void()> success, fail, error, complete;
};

/// The buy prompt a person sees on an unowned square they can pay for: the square, its
/// price, Buy and Cancel.
class MonopolyBuyView : public eng::Component {
 public:
  eng::Ref<eng::Text> priceTxt;
  eng::Ref<eng::Button> buyGo;
  eng::Ref<eng::Button> cancelGo;
  eng::Ref<eng::Text> nameTxt;   ///< the square's name
  eng::Ref<eng::Image> iconImg;  ///< the square's picture
  eng::Ref<MonopolyGameMg> game;
  BaseCallback closeViewFun;

  void Init(int price, BaseCallback callback);
  /// Shows which square is for sale.
  void ShowSquare(EMonopolyItemType type, const std::string& name);
  void OnBuy();
  void OnCancel();
  bool IsOpen() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  /// Hides the prompt and hands over its continuations, so a second answer finds none.
  BaseCallback Close();
  eng::Signal<>::Id buyId_ = 0, cancelId_ = 0;
};

}  // namespace Monopoly
