// Controls that choose. Each shows the value that it is given and reports a wish; it keeps none of its own.
#pragma once

#include "ui/controls/surfaces.h"

namespace vesk {

template <class T>
using OnChange = std::function<void(T)>;

// The handler that simply stores the choice: toggle(enabled, into(enabled)).
template <class T>
OnChange<T> into(State<T> state) {
  return [state](T value) { state.set(std::move(value)); };
}

// On their own they need an accessibleName(); the tiles have their title.
View toggle(Observable<bool> on, OnChange<bool> onChange);
View checkbox(Observable<bool> on, OnChange<bool> onChange);

View switchTile(ListTile tile, Observable<bool> on, OnChange<bool> onChange);
View checkboxTile(ListTile tile, Observable<bool> on, OnChange<bool> onChange);
View radioTile(ListTile tile, Observable<bool> selected, Action onSelect);  // Silent when already selected.

View chip(Text label, Observable<bool> selected, Action action, std::optional<Icon> symbol = {});

struct Choice {
  Text label;
  std::optional<Icon> icon;
};

struct SegmentedOptions {
  bool raised = false;  // The chosen segment lies raised in the surface colour, not filled with the primary.
  bool reportsChosen = false;  // A tap on the chosen segment is reported too; else it is silent.
};

// By the index into `choices`.
View segmented(QList<Choice> choices, Observable<int> selected, OnChange<int> onChange,
               SegmentedOptions options = {});
View dropdown(QList<Choice> choices, Observable<int> selected, OnChange<int> onChange);

struct SliderOptions {
  double min = 0;
  double max = 1;
  int divisions = 0;                     // None: it moves freely.
  std::function<QString(double)> label;  // Shown beside the track.
};

View slider(Observable<double> value, OnChange<double> onChange, SliderOptions options = {});

}  // namespace vesk
