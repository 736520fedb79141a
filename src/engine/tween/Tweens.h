#pragma once

// Everything that starts or stops a tween:
//
//     TweenScale(transform, 1.0f, 0.2f).From(0.8f).SetEase(Ease::OutBack).OnComplete([this] { Open(); });
//     StartSequence(this).Append(TweenFade(label, 0.0f, 0.3f)).AppendCallback({this, &Number::Despawn});

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/ValueTweens.h"
#include "engine/tween/ViewTweens.h"
#include "engine/tween/Wobbles.h"
