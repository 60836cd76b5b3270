// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The inputs of every view, under brevant-cli's option names: the core's input model (fields,
// defaults, choices, sliders, each view's options) and the page's own fields and tabs; the form,
// the address and the command lines are all built from it.

export type ViewName = "diagram" | "point" | "dew" | "mccabe-thiele" | "pxy" | "azeotrope" | "lab" | "practice" | "legal";

export interface Slider {
    min: number;
    max: number;
    step: number;
}

export interface FieldSpec {
    name: string; // the option's name on the command line and in the address
    label: string;
    kind: "number" | "select" | "text" | "check"; // check: "1" ticked, "" not
    initial: string;
    choices?: readonly string[];
    slider?: Slider; // a natural range, where there is one
    optional?: boolean; // left out of the command when empty
    page_only?: boolean; // how the page shows the view, never an option of the command
    hint?: string;
}

// Fields of the page's own: how it shows a view, never an option of a command.
const kPageFields: Record<string, FieldSpec> = {
    raoult: {
        name: "raoult",
        label: "Show Ideal Solution (Raoult's Law)",
        kind: "check",
        initial: "",
        optional: true,
        page_only: true,
    },
    "compare-pressure": {
        name: "compare-pressure",
        label: "Compare with pressure",
        kind: "number",
        initial: "",
        optional: true,
        page_only: true,
        hint: "drawn dashed over the figure; empty: none",
    },
    "compare-temperature": {
        name: "compare-temperature",
        label: "Compare with temperature (°C)",
        kind: "number",
        initial: "",
        optional: true,
        page_only: true,
        hint: "drawn dashed over the figure; empty: none",
    },
    // Ticked, it holds each panel's value range ("low:high,..."), so a slider moves the curves
    // and not the axes.
    axes: { name: "axes", label: "Hold the axes", kind: "check", initial: "", optional: true, page_only: true },
};

// The core's input model (its viewInputs JSON): every option's field, each unit's pressure
// slider and each view's options. The page's own fields are added to it.
export interface InputModel {
    fields: Record<string, FieldSpec>;
    pressure_sliders: Record<string, Slider>;
    views: Record<string, string[]>;
}

export const kFields: Record<string, FieldSpec> = { ...kPageFields };
const pressure_sliders: Record<string, Slider> = {};

export interface ViewSpec {
    name: ViewName;
    title: string;
    fields: string[];
    // The page's own fields shown after the command's options (the core's, filled in by
    // use_input_model).
    extra?: string[];
    // Fields whose value this view keeps apart from the other views', with their initial value
    // and hint here.
    own?: Record<string, { initial: string; hint: string }>;
    labels?: Record<string, string>; // a field's label in this view, where it means another thing
}

export const kViews: ViewSpec[] = [
    // Held axes belong to their view: a diagram's temperatures are no P-x-y's pressures.
    {
        name: "diagram",
        title: "Diagram",
        fields: [],
        extra: ["compare-pressure", "axes"],
        own: { axes: { initial: "", hint: "" } },
    },
    { name: "point", title: "Point", fields: [] },
    { name: "dew", title: "Dew", fields: [], labels: { composition: "Vapour Comp." } },
    { name: "mccabe-thiele", title: "McCabe-Thiele", fields: [], extra: ["raoult"] },
    {
        name: "pxy",
        title: "P-x-y",
        fields: [],
        extra: ["compare-temperature", "axes", "raoult"],
        own: { axes: { initial: "", hint: "" } },
    },
    { name: "azeotrope", title: "Azeotrope", fields: [] },
    {
        name: "lab",
        title: "Lab Data",
        fields: [],
        // Measured data carry their own pressure: the diagram's is not theirs.
        own: { pressure: { initial: "", hint: "empty: the data's pressure column" } },
    },
    { name: "practice", title: "Practice", fields: [] },
    { name: "legal", title: "Legal information", fields: [] },
];

// Takes the core's input model: the fields, the sliders and each view's fields, before the
// page reads its address.
export function use_input_model(json: string): void {
    const model = JSON.parse(json) as InputModel;
    Object.assign(kFields, model.fields, kPageFields);
    Object.assign(pressure_sliders, model.pressure_sliders);
    for (const view of kViews) {
        view.fields = [...(model.views[view.name] ?? []), ...(view.extra ?? [])];
    }
}

// A pressure slider spans about 0.1 to 2 atmospheres in the chosen unit.
export function pressure_slider(unit: string): Slider | undefined {
    return pressure_sliders[unit];
}

export function view_spec(name: string): ViewSpec | undefined {
    return kViews.find((view) => view.name === name);
}
