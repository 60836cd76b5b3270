// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The inputs of every view, under brevant-cli's option names: one table the form, the address
// and the command lines are all built from.

export type ViewName = "diagram" | "point" | "dew" | "mccabe-thiele" | "pxy" | "azeotrope" | "lab" | "practice" | "legal";

export interface FieldSpec {
    name: string; // the option's name on the command line and in the address
    label: string;
    kind: "number" | "select" | "text" | "check"; // check: "1" ticked, "" not
    initial: string;
    choices?: readonly string[];
    slider?: { min: number; max: number; step: number }; // a natural range, where there is one
    optional?: boolean; // left out of the command when empty
    page_only?: boolean; // how the page shows the view, never an option of the command
    hint?: string;
}

export const kUnits = ["mmHg", "bar", "mbar", "kPa", "atm", "psi"] as const;
export const kCompositionTypes = ["volume fraction", "mass fraction", "mole fraction"] as const;
export const kRefluxWays = ["multiple of Rmin", "R"] as const;
export const kPracticeKinds = ["bubble-point", "dew-point", "flash", "azeotrope", "volatility", "mccabe-thiele", "pxy"] as const;

// A pressure slider spans about 0.1 to 2 atmospheres in the chosen unit.
export const kPressureSliders: Record<string, { min: number; max: number; step: number }> = {
    mmHg: { min: 50, max: 1500, step: 10 },
    bar: { min: 0.05, max: 2, step: 0.01 },
    mbar: { min: 50, max: 2000, step: 10 },
    kPa: { min: 5, max: 200, step: 1 },
    atm: { min: 0.05, max: 2, step: 0.01 },
    psi: { min: 1, max: 30, step: 0.1 },
};

const fraction = { min: 0, max: 1, step: 0.01 };

export const kFields: Record<string, FieldSpec> = {
    system: { name: "system", label: "System", kind: "select", initial: "Hexane-Ethanol" },
    pressure: { name: "pressure", label: "Pressure", kind: "number", initial: "760" },
    unit: { name: "unit", label: "Pressure unit", kind: "select", initial: "mmHg", choices: kUnits },
    points: {
        name: "points",
        label: "Number of Data Points (5-100)",
        kind: "number",
        initial: "50",
        slider: { min: 5, max: 100, step: 1 },
    },
    composition: {
        name: "composition",
        label: "Initial Comp.",
        kind: "number",
        initial: "0.5",
        slider: fraction,
    },
    type: {
        name: "type",
        label: "Composition type",
        kind: "select",
        initial: "volume fraction",
        choices: kCompositionTypes,
    },
    feed: { name: "feed", label: "Feed zF", kind: "number", initial: "0.1", slider: fraction },
    q: {
        name: "q",
        label: "Feed quality q",
        kind: "number",
        initial: "1",
        slider: { min: -1, max: 2, step: 0.05 },
    },
    distillate: {
        name: "distillate",
        label: "Distillate xD",
        kind: "number",
        initial: "0.6",
        slider: fraction,
    },
    bottoms: { name: "bottoms", label: "Bottoms xB", kind: "number", initial: "0.05", slider: fraction },
    // The reflux is given one way, chosen here: as a multiple of Rmin or as R itself. Only the
    // chosen one's field is shown and goes into the address and the command.
    "reflux-by": {
        name: "reflux-by",
        label: "Reflux given as",
        kind: "select",
        initial: "multiple of Rmin",
        choices: kRefluxWays,
        page_only: true,
    },
    "reflux-factor": {
        name: "reflux-factor",
        label: "Reflux as a multiple of Rmin",
        kind: "number",
        initial: "1.5",
        slider: { min: 1.05, max: 5, step: 0.05 },
    },
    reflux: {
        name: "reflux",
        label: "Reflux ratio R",
        kind: "number",
        initial: "2",
        slider: { min: 0.1, max: 20, step: 0.1 },
    },
    temperature: {
        name: "temperature",
        label: "Temperature (°C)",
        kind: "number",
        initial: "70",
        slider: { min: 0, max: 150, step: 1 },
    },
    "pressure-range": {
        name: "pressure-range",
        label: "Pressure range FROM:TO:STEPS",
        kind: "text",
        initial: "",
        optional: true,
        hint: "e.g. 100:1500:28; empty: the pressure above only",
    },
    alpha: {
        name: "alpha",
        label: "NRTL alpha",
        kind: "number",
        initial: "0.3",
        slider: { min: 0.1, max: 0.5, step: 0.01 },
    },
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
    kind: { name: "kind", label: "Kind", kind: "select", initial: "bubble-point", choices: kPracticeKinds },
    // Empty until New Problem draws one: the seed makes the problem, so a link gives it again.
    seed: { name: "seed", label: "Seed", kind: "text", initial: "", optional: true, hint: "New Problem draws one" },
    // With a teacher's exercise set (and then alone on the Practice view): the student's number
    // or name seeds their problems.
    student: { name: "student", label: "Student number or name", kind: "text", initial: "", optional: true },
    problem: { name: "problem", label: "Problem of the set", kind: "number", initial: "1", optional: true },
    component: {
        name: "component",
        label: "Component of x and y",
        kind: "text",
        initial: "",
        optional: true,
        hint: "empty: the MVC",
    },
};

export interface ViewSpec {
    name: ViewName;
    title: string;
    fields: string[];
    // Fields whose value this view keeps apart from the other views', with their initial value
    // and hint here.
    own?: Record<string, { initial: string; hint: string }>;
    labels?: Record<string, string>; // a field's label in this view, where it means another thing
}

export const kViews: ViewSpec[] = [
    // Held axes belong to their view: a diagram's temperatures are no P-x-y's pressures.
    { name: "diagram", title: "Diagram", fields: ["system", "pressure", "unit", "points", "compare-pressure", "axes"], own: { axes: { initial: "", hint: "" } } },
    { name: "point", title: "Point", fields: ["system", "pressure", "unit", "composition", "type"] },
    {
        name: "dew",
        title: "Dew",
        fields: ["system", "pressure", "unit", "composition"],
        labels: { composition: "Vapour Comp." },
    },
    {
        name: "mccabe-thiele",
        title: "McCabe-Thiele",
        fields: ["system", "pressure", "unit", "feed", "q", "distillate", "bottoms", "reflux-by", "reflux-factor", "reflux", "raoult"],
    },
    {
        name: "pxy",
        title: "P-x-y",
        fields: ["system", "temperature", "unit", "points", "compare-temperature", "axes", "raoult"],
        own: { axes: { initial: "", hint: "" } },
    },
    { name: "azeotrope", title: "Azeotrope", fields: ["system", "pressure", "unit", "pressure-range"] },
    {
        name: "lab",
        title: "Lab Data",
        fields: ["system", "pressure", "unit", "component", "alpha"],
        // Measured data carry their own pressure: the diagram's is not theirs.
        own: { pressure: { initial: "", hint: "empty: the data's pressure column" } },
    },
    { name: "practice", title: "Practice", fields: ["system", "kind", "seed", "unit", "student", "problem"] },
    { name: "legal", title: "Legal information", fields: [] },
];

export function view_spec(name: string): ViewSpec | undefined {
    return kViews.find((view) => view.name === name);
}
