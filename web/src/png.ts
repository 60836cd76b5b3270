// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// A view's figure as a print-size PNG: its panels drawn afresh on a white background without
// any read-out, side by side, and captioned with the inputs and results below.

import { Chart } from "chart.js";
import { config_of, type Panel } from "./charts";

const kMinWidth = 2400;
const kPanelHeight = 1100;
const kCaptionLine = 44;

function render_panel(panel: Panel, width: number): Promise<HTMLCanvasElement> {
    const holder = document.createElement("div");
    holder.style.cssText = `position:fixed;left:-20000px;top:0;width:${width}px;height:${kPanelHeight}px`;
    const canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = kPanelHeight;
    holder.append(canvas);
    document.body.append(holder);
    const chart = new Chart(canvas, config_of(panel, { for_print: true }));
    chart.draw();
    const copy = document.createElement("canvas");
    copy.width = width;
    copy.height = kPanelHeight;
    copy.getContext("2d")?.drawImage(canvas, 0, 0, width, kPanelHeight);
    chart.destroy();
    holder.remove();
    return Promise.resolve(copy);
}

export async function figure_png(panels: Panel[], caption: string[]): Promise<Blob> {
    const panel_width = Math.max(1300, Math.ceil(kMinWidth / Math.max(1, panels.length)));
    const images = await Promise.all(panels.map((panel) => render_panel(panel, panel_width)));
    const width = panel_width * Math.max(1, panels.length);
    const height = kPanelHeight + kCaptionLine * (caption.length + 1);
    const canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext("2d");
    if (!context) {
        throw new Error("no 2D drawing in this browser");
    }
    context.fillStyle = "#ffffff";
    context.fillRect(0, 0, width, height);
    images.forEach((image, i) => context.drawImage(image, i * panel_width, 0));
    context.fillStyle = "#000000";
    context.font = "30px Arial, Liberation Sans, sans-serif";
    context.textBaseline = "top";
    caption.forEach((line, i) => context.fillText(line, 60, kPanelHeight + kCaptionLine * (i + 0.5)));
    return new Promise((resolve, reject) =>
        canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("no PNG"))), "image/png"),
    );
}
