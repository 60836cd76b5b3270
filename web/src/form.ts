// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// A view's inputs: a labelled field for each option, a slider beside each number with a
// natural range, and a place under each field for the core's refusal.

import { kFields, pressure_slider, type FieldSpec, type ViewSpec } from "./fields";
import { in_use, type PageState } from "./state";

export interface SystemChoice {
    type: string; // "Alcohol-Water", or "Own Mixture"
    key: string; // the system key, or "mixture:<index>" for an opened mixture
    label: string;
}

// `typed`: a change made by typing, which may be a value on its way.
export type Changed = (name: string, value: string, typed?: boolean) => void;

function slider_range(spec: FieldSpec, state: PageState) {
    return spec.name === "pressure" ? pressure_slider(state.options.get("unit") ?? "") : spec.slider;
}

function select_of(spec: FieldSpec, value: string, systems: SystemChoice[]): HTMLSelectElement {
    const select = document.createElement("select");
    if (spec.name === "system") {
        const groups = new Map<string, HTMLOptGroupElement>();
        for (const choice of systems) {
            let group = groups.get(choice.type);
            if (!group) {
                group = document.createElement("optgroup");
                group.label = choice.type;
                groups.set(choice.type, group);
                select.append(group);
            }
            group.append(new Option(choice.label, choice.key));
        }
    } else {
        for (const choice of spec.choices ?? []) {
            select.append(new Option(choice, choice));
        }
    }
    select.value = value;
    return select;
}

// A check box with its label after it: "1" when ticked, "" when not.
function check_of(spec: FieldSpec, state: PageState, changed: Changed): HTMLElement {
    const box = document.createElement("div");
    box.className = "field check";
    box.dataset.field = spec.name;
    const input = document.createElement("input");
    input.type = "checkbox";
    input.id = `field-${spec.name}`;
    input.checked = (state.options.get(spec.name) ?? "") !== "";
    input.addEventListener("change", () => changed(spec.name, input.checked ? "1" : ""));
    const caption = document.createElement("label");
    caption.htmlFor = input.id;
    caption.textContent = spec.label;
    box.append(input, caption);
    return box;
}

function field_of(spec: FieldSpec, state: PageState, systems: SystemChoice[], changed: Changed, label: string): HTMLElement {
    if (spec.kind === "check") {
        return check_of(spec, state, changed);
    }
    const box = document.createElement("div");
    box.className = "field";
    box.dataset.field = spec.name;
    const id = `field-${spec.name}`;
    const caption = document.createElement("label");
    caption.htmlFor = id;
    caption.textContent = label;
    box.append(caption);
    const value =
        spec.name === "system"
            ? state.mixture
                ? "mixture:current"
                : (state.options.get("system") ?? "")
            : (state.options.get(spec.name) ?? "");
    const row = document.createElement("div");
    row.className = "entry";
    let entry: HTMLInputElement | HTMLSelectElement;
    if (spec.kind === "select") {
        entry = select_of(spec, value, systems);
        entry.addEventListener("change", () => changed(spec.name, entry.value));
    } else {
        const input = document.createElement("input");
        input.type = "text";
        input.inputMode = spec.kind === "number" ? "decimal" : "text";
        input.value = value;
        input.autocomplete = "off";
        input.spellcheck = false;
        input.addEventListener("input", () => {
            // A decimal comma, as a spreadsheet or a phone's keypad in many countries types it.
            if (spec.kind === "number" && /^\s*[-+]?\d*,\d+\s*$/.test(input.value)) {
                input.value = input.value.replace(",", ".");
            }
            changed(spec.name, input.value, true);
        });
        entry = input;
    }
    entry.id = id;
    entry.setAttribute("aria-describedby", `refusal-${spec.name}`);
    row.append(entry);
    const range = slider_range(spec, state);
    if (range && entry instanceof HTMLInputElement) {
        const slider = document.createElement("input");
        slider.type = "range";
        slider.min = String(range.min);
        slider.max = String(range.max);
        slider.step = String(range.step);
        slider.value = value === "" ? String(range.min) : value;
        slider.setAttribute("aria-label", `${label} slider`);
        const typed = entry;
        slider.addEventListener("input", () => {
            typed.value = slider.value;
            changed(spec.name, slider.value);
        });
        typed.addEventListener("input", () => {
            if (typed.value.trim() !== "" && Number.isFinite(Number(typed.value))) {
                slider.value = typed.value;
            }
        });
        row.append(slider);
    }
    box.append(row);
    if (spec.hint) {
        const hint = document.createElement("p");
        hint.className = "hint";
        hint.textContent = spec.hint;
        box.append(hint);
    }
    const refusal = document.createElement("p");
    refusal.className = "refusal";
    refusal.id = `refusal-${spec.name}`;
    refusal.setAttribute("role", "alert");
    box.append(refusal);
    return box;
}

// The composition's label names the component it is the fraction of, as on the desktop.
export function label_of(spec: FieldSpec, second: string, view?: ViewSpec): string {
    const label = view?.labels?.[spec.name] ?? spec.label;
    return spec.name === "composition" && second ? `${label} (${second})` : label;
}

// The form again, for the view's fields in use; the field that had the focus keeps it (arrowing
// through a drop-down's values goes on where it was).
export function build_form(
    form: HTMLElement,
    view: ViewSpec,
    state: PageState,
    systems: SystemChoice[],
    second: string,
    changed: Changed,
): void {
    const focused = form.contains(document.activeElement) ? document.activeElement?.id : undefined;
    form.replaceChildren(
        ...view.fields
            .filter((name) => in_use(state, name))
            .map((name) => {
                const spec = kFields[name];
                const own = view.own?.[name];
                return field_of(own ? { ...spec, hint: own.hint } : spec, state, systems, changed, label_of(spec, second, view));
            }),
    );
    if (focused) {
        document.getElementById(focused)?.focus();
    }
}

export function show_refusal(form: HTMLElement, field: string, sentence: string): void {
    for (const slot of form.querySelectorAll<HTMLElement>(".refusal")) {
        slot.textContent = slot.id === `refusal-${field}` ? sentence : "";
    }
    for (const box of form.querySelectorAll<HTMLElement>(".field")) {
        box.classList.toggle("refused", box.dataset.field === field && sentence !== "");
    }
}
