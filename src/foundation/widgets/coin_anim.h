#pragma once

#include "foundation/pools/base_pool.h"

namespace pellora {

/// Marks a pooled coin, which whoever obtains it flies across the screen.
class CoinAnim : public Component {};

class PoolCoinAnim : public BasePool<CoinAnim> {
 public:
  using BasePool::BasePool;
};

}  // namespace pellora
