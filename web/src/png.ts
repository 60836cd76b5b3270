// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// A view's figure as a print-size PNG: its panels drawn afresh on a white background without
// any read-out, side by side (two a row), and captioned with the inputs and results below.

import { Chart } from "chart.js";
import { config_of, type Panel } from "./charts";
import { kStillPicture } from "./present";
import type { StillItem } from "./results";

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

// A white canvas of the given size with the caption's lines below `top`.
function captioned_canvas(width: number, top: number, caption: string[]) {
    const canvas = document.createElement("canvas");
    canvas.width = width;
    canvas.height = top + kCaptionLine * (caption.length + 1);
    const context = canvas.getContext("2d");
    if (!context) {
        throw new Error("no 2D drawing in this browser");
    }
    context.fillStyle = "#ffffff";
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.fillStyle = "#000000";
    context.font = "30px Arial, Liberation Sans, sans-serif";
    context.textBaseline = "top";
    caption.forEach((line, i) => context.fillText(line, 60, top + kCaptionLine * (i + 0.5)));
    return { canvas, context };
}

function png_of(canvas: HTMLCanvasElement): Promise<Blob> {
    return new Promise((resolve, reject) =>
        canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("no PNG"))), "image/png"),
    );
}

// Two panels a row at most (the lab view's four make two rows), as the page lays them out.
export async function figure_png(panels: Panel[], caption: string[]): Promise<Blob> {
    const columns = Math.max(1, Math.min(2, panels.length));
    const rows = Math.max(1, Math.ceil(panels.length / columns));
    const panel_width = Math.max(1300, Math.ceil(kMinWidth / columns));
    const images = await Promise.all(panels.map((panel) => render_panel(panel, panel_width)));
    const { canvas, context } = captioned_canvas(panel_width * columns, kPanelHeight * rows, caption);
    images.forEach((image, i) => context.drawImage(image, (i % columns) * panel_width, Math.floor(i / columns) * kPanelHeight));
    return png_of(canvas);
}

// The point view's still picture with its texts, in the 550 x 640 frame of the desktop's
// canvas scaled to the image's width.
export async function still_png(items: StillItem[], caption: string[]): Promise<Blob> {
    const scale = kMinWidth / 550;
    const picture = new Image();
    picture.src = kStillPicture;
    await picture.decode();
    const { canvas, context } = captioned_canvas(kMinWidth, Math.round(640 * scale), caption);
    context.save();
    context.beginPath();
    context.rect(0, 0, kMinWidth, 640 * scale);
    context.clip();
    context.drawImage(picture, 0, 0, 492 * scale, 650 * scale);
    context.restore();
    context.textAlign = "center";
    context.textBaseline = "middle";
    for (const item of items) {
        context.fillStyle = item.colour === "blue" ? "rgb(0,0,255)" : "rgb(160,32,240)";
        context.font = `${item.italic ? "italic " : ""}${Math.round(13.3 * scale)}px Arial, Liberation Sans, sans-serif`;
        context.fillText(item.text, item.x * scale, item.y * scale);
    }
    return png_of(canvas);
}
