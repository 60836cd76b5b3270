// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Figures: panels of curves and points drawn with Chart.js, with a read-out of the nearest
// point under the mouse or finger. The numbers come from the core's tables as printed.

import {
    Chart,
    Legend,
    LinearScale,
    LineController,
    LineElement,
    PointElement,
    ScatterController,
    Title,
    Tooltip,
    type ChartConfiguration,
    type Plugin,
} from "chart.js";

Chart.register(LineController, ScatterController, LineElement, PointElement, LinearScale, Title, Tooltip, Legend);

export interface Series {
    label: string;
    points: { x: number; y: number }[];
    colour: string;
    line: boolean; // a curve (drawn through the points) or marks only
    radius?: number;
    dashed?: boolean;
}

export interface Panel {
    title: string;
    x_label: string;
    y_label: string;
    series: Series[];
    x_range?: [number, number];
    y_range?: [number, number];
}

// The figure's own background is white, so that a saved image is white too.
const white_background: Plugin = {
    id: "white_background",
    beforeDraw(chart) {
        const { ctx, width, height } = chart;
        ctx.save();
        ctx.globalCompositeOperation = "destination-over";
        ctx.fillStyle = "#ffffff";
        ctx.fillRect(0, 0, width, height);
        ctx.restore();
    },
};

function dataset_of(series: Series, scale: number) {
    return {
        label: series.label,
        data: series.points,
        borderColor: series.colour,
        backgroundColor: series.colour,
        showLine: series.line,
        pointRadius: scale * (series.radius ?? (series.line ? 0 : 4)),
        pointHoverRadius: series.line ? 3 : 6,
        borderWidth: scale * (series.line ? 2 : 1),
        borderDash: series.dashed ? [6 * scale, 4 * scale] : [],
    };
}

// What a legend shows of a series: a dot for what is drawn as dots, a line (dashed where the
// series is) for a curve, drawn as the point style Chart.js puts before the label.
function legend_mark(series: Series, scale: number): HTMLCanvasElement {
    const mark = document.createElement("canvas");
    mark.width = Math.round(40 * scale);
    mark.height = Math.round(12 * scale);
    const context = mark.getContext("2d");
    if (!context) {
        return mark;
    }
    context.strokeStyle = context.fillStyle = series.colour;
    if (series.line) {
        context.lineWidth = 2 * scale;
        context.setLineDash(series.dashed ? [6 * scale, 4 * scale] : []);
        context.beginPath();
        context.moveTo(0, mark.height / 2);
        context.lineTo(mark.width, mark.height / 2);
        context.stroke();
    } else {
        context.beginPath();
        context.arc(mark.width / 2, mark.height / 2, Math.min(series.radius ?? 4, 5) * scale, 0, 2 * Math.PI);
        context.fill();
    }
    return mark;
}

export interface ChartLook {
    for_print: boolean; // a saved image: no read-out, no animation, larger type
}

export function config_of(panel: Panel, look: ChartLook): ChartConfiguration<"scatter"> {
    // A saved image is 2400 pixels or more across: type and lines at print size there.
    const scale = look.for_print ? 2.2 : 1;
    const font = { size: 12 * scale };
    const axis = (label: string, range?: [number, number]) => ({
        type: "linear" as const,
        title: { display: true, text: label, font },
        min: range?.[0],
        max: range?.[1],
        ticks: { font },
    });
    return {
        type: "scatter",
        data: { datasets: panel.series.map((series) => dataset_of(series, scale)) },
        plugins: [white_background],
        options: {
            animation: false,
            responsive: !look.for_print,
            maintainAspectRatio: false,
            devicePixelRatio: look.for_print ? 1 : undefined,
            events: look.for_print ? [] : ["mousemove", "mouseout", "click", "touchstart", "touchmove"],
            interaction: { mode: "nearest", intersect: false },
            scales: { x: axis(panel.x_label, panel.x_range), y: axis(panel.y_label, panel.y_range) },
            plugins: {
                title: { display: true, text: panel.title, font: { size: font.size + 2 } },
                // A series without a label continues the one before it in the legend.
                legend: {
                    position: "bottom",
                    labels: {
                        font,
                        boxWidth: 40 * scale,
                        usePointStyle: true,
                        pointStyleWidth: 40 * scale, // the room the marks take before their label
                        filter: (item) => item.text !== "",
                        generateLabels: (chart) =>
                            Chart.defaults.plugins.legend.labels.generateLabels(chart).map((item) => {
                                const series = panel.series[item.datasetIndex ?? -1];
                                return series ? { ...item, pointStyle: legend_mark(series, scale) } : item;
                            }),
                    },
                },
                tooltip: {
                    enabled: !look.for_print,
                    callbacks: {
                        label: (item) =>
                            `${item.dataset.label}: ${panel.x_label} ${item.parsed.x}, ${panel.y_label} ${item.parsed.y}`,
                    },
                },
            },
        },
    };
}

// What a panel looks like apart from its title and its points.
function look_of(panel: Panel): string {
    const { title: _title, series, ...axes } = panel;
    return JSON.stringify([axes, series.map(({ points: _points, ...look }) => look)]);
}

// A panel that looks the same gets its new points and title in place: Chart.js then keeps the
// options it has resolved, which is most of a redraw's time. Anything else is configured anew.
function update_chart(chart: Chart<"scatter">, before: Panel | undefined, panel: Panel): void {
    if (before && look_of(before) === look_of(panel)) {
        panel.series.forEach((series, j) => {
            (chart.data.datasets[j] as { data: unknown }).data = series.points;
        });
        const title = chart.options.plugins?.title;
        if (title && title.text !== panel.title) {
            title.text = panel.title;
        }
    } else {
        const config = config_of(panel, { for_print: false });
        chart.config.data = config.data;
        chart.options = config.options ?? {};
    }
    chart.update("none");
}

// The panels of a view in their container: kept and updated while their number stays the
// same, so that a slider move only redraws.
export class Figure {
    private charts: Chart<"scatter">[] = [];
    private panels: Panel[] = [];

    constructor(private readonly container: HTMLElement) {}

    show(panels: Panel[]): void {
        if (panels.length !== this.charts.length) {
            this.clear();
            for (const panel of panels) {
                const box = document.createElement("div");
                box.className = "panel";
                const canvas = document.createElement("canvas");
                canvas.setAttribute("role", "img");
                box.append(canvas);
                this.container.append(box);
                this.charts.push(new Chart(canvas, config_of(panel, { for_print: false })));
            }
        } else {
            panels.forEach((panel, i) => update_chart(this.charts[i], this.panels[i], panel));
        }
        panels.forEach((panel, i) => {
            const chart = this.charts[i];
            const y = chart?.scales.y;
            const range = y ? `, ${y.min} to ${y.max}` : "";
            chart?.canvas.setAttribute("aria-label", `${panel.title}: ${panel.y_label}${range} against ${panel.x_label}`);
        });
        this.panels = panels;
    }

    clear(): void {
        for (const chart of this.charts) {
            chart.destroy();
        }
        this.charts = [];
        this.panels = [];
        this.container.replaceChildren();
    }

    shown(): Panel[] {
        return this.panels;
    }

    // Drawn again at their boxes' sizes now (a printed page lays the boxes out anew).
    resize(): void {
        for (const chart of this.charts) {
            chart.resize();
        }
    }

    // Each panel's value axis as drawn now, "low:high" joined by ",": what held axes keep.
    value_ranges(): string {
        return this.charts.map((chart) => `${chart.scales.y?.min}:${chart.scales.y?.max}`).join(",");
    }
}
