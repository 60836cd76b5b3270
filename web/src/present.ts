// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// Showing a view's results: the words, the table and the still picture beside the figure.

import type { Shown, StillItem } from "./results";

// The still's picture in this release (web/build.mjs).
declare const BREVANT_STILL_PICTURE: string;
export const kStillPicture = BREVANT_STILL_PICTURE;

// The terms' explanations arrive after the first figure: the first diagram loads less.
export function explain(element: Element): void {
    void import("./terms").then((terms) => terms.explain(element));
}

const kSvg = "http://www.w3.org/2000/svg";
const kStillColours = { blue: "rgb(0,0,255)", purple: "rgb(160,32,240)" };

function still_svg(items: StillItem[]): SVGSVGElement {
    const svg = document.createElementNS(kSvg, "svg");
    svg.setAttribute("viewBox", "0 0 550 640");
    // A group, not an image: its texts are read, and its terms can take the focus.
    svg.setAttribute("role", "group");
    svg.setAttribute("aria-label", "The equilibrium still with the point's inputs and results");
    svg.classList.add("still");
    const picture = document.createElementNS(kSvg, "image");
    picture.setAttribute("href", kStillPicture);
    picture.setAttribute("width", "492");
    picture.setAttribute("height", "650");
    picture.setAttribute("aria-hidden", "true");
    svg.append(picture);
    for (const item of items) {
        const text = document.createElementNS(kSvg, "text");
        text.setAttribute("x", String(item.x));
        text.setAttribute("y", String(item.y));
        text.setAttribute("fill", kStillColours[item.colour]);
        text.setAttribute("text-anchor", "middle");
        text.setAttribute("dominant-baseline", "central");
        text.setAttribute("font-family", "Arial, Liberation Sans, sans-serif");
        text.setAttribute("font-size", "13.3");
        if (item.italic) {
            text.setAttribute("font-style", "italic");
        }
        text.textContent = item.text;
        explain(text);
        svg.append(text);
    }
    return svg;
}

function table_of(table: NonNullable<Shown["table"]>): HTMLElement {
    const wrap = document.createElement("div");
    wrap.className = "table-wrap";
    wrap.tabIndex = 0;
    wrap.setAttribute("role", "region");
    wrap.setAttribute("aria-label", "Results table");
    const element = document.createElement("table");
    const head = element.createTHead().insertRow();
    for (const header of table.headers) {
        const cell = document.createElement("th");
        cell.scope = "col";
        cell.textContent = header;
        explain(cell);
        head.append(cell);
    }
    const body = element.createTBody();
    table.rows.forEach((row, i) => {
        const line = body.insertRow();
        if (table.marked?.includes(i)) {
            line.className = "marked";
        }
        for (const value of row) {
            line.insertCell().textContent = String(value);
        }
    });
    wrap.append(element);
    if (!table.collapsed) {
        return wrap;
    }
    const fold = document.createElement("details");
    fold.className = "numbers";
    const title = document.createElement("summary");
    title.textContent = `Table of the figure's numbers (${table.rows.length} rows)`;
    wrap.setAttribute("aria-label", "The figure's numbers");
    // Folded, the table is out of the Tab order; unfolded, it scrolls from the keyboard.
    wrap.tabIndex = -1;
    fold.addEventListener("toggle", () => (wrap.tabIndex = fold.open ? 0 : -1));
    fold.append(title, wrap);
    return fold;
}

export function present(place: HTMLElement, shown: Shown): void {
    const parts: Node[] = [];
    if (shown.still) {
        parts.push(still_svg(shown.still));
    }
    for (const line of shown.summary) {
        const p = document.createElement("p");
        p.className = "summary";
        p.textContent = line;
        explain(p);
        parts.push(p);
    }
    for (const warning of shown.warnings) {
        const p = document.createElement("p");
        p.className = "warning";
        p.textContent = `Warning: ${warning}`;
        parts.push(p);
    }
    if (shown.table) {
        parts.push(table_of(shown.table));
    }
    place.replaceChildren(...parts);
}
