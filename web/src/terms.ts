// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The terms a student may not know, explained where they appear: each occurrence becomes a
// focusable mark described (aria-describedby) by the term's text, which shows beside it on
// hover, keyboard focus or a tap. Every explanation is written here and nowhere else.

interface Term {
    id: string;
    words: RegExp; // where the term stands in a label, a sentence or a table header
    text: string;
}

export const kTerms: Term[] = [
    {
        id: "q",
        words: /\bq(?= |$)/,
        text: "Feed quality q: the fraction of the feed that enters as liquid. q = 1 is liquid at its boiling point, q = 0 vapour at its dew point, q > 1 cold liquid, q < 0 superheated vapour.",
    },
    {
        id: "rmin",
        words: /\bRmin\b/,
        text: "Rmin, the minimum reflux ratio: the least reflux with which the separation is possible at all, with infinitely many stages. The operating line then touches the equilibrium curve.",
    },
    {
        id: "mvc",
        words: /\bMVC\b/,
        text: "MVC, the more volatile component: the one that boils at the lower temperature. x and y are its mole fractions unless another component is named.",
    },
    {
        id: "lvc",
        words: /\bLVC\b/,
        text: "LVC, the less volatile component: the one that boils at the higher temperature.",
    },
    {
        id: "condensate",
        words: /\bCond\. Mol\. Frac\.?/,
        text: "Cond. Mol. Frac., the condensate's mole fraction: the vapour over the boiling liquid, condensed and collected; its composition is the vapour's y.",
    },
    {
        id: "s",
        words: /^S$|\bS(?= is | within | =)/,
        text: "S: the weighted sum of squares of a fit's deviations from the measured temperatures and vapour compositions. The lower S, the closer the model follows the data.",
    },
    {
        id: "herington",
        words: /\bHerington's area test\b/,
        text: "Herington's area test checks measured T-x-y data against the Gibbs-Duhem equation through the areas under ln(γ1/γ2) against x. The data pass when D − J ≤ 10.",
    },
    {
        id: "herington-d",
        words: /\bD(?= = )/,
        text: "Herington's D: the net area under ln(γ1/γ2) against x as a percentage of its whole area, 100 |∫ ln(γ1/γ2) dx| / ∫ |ln(γ1/γ2)| dx. Consistent data give a small D.",
    },
    {
        id: "herington-j",
        words: /\bJ(?= = )/,
        text: "Herington's J: the allowance for the heat of mixing that an isobaric test cannot see, 150 (Tmax − Tmin) / Tmin with T in kelvin over the data's points.",
    },
    {
        id: "point-test",
        words: /\bPoint test\b/i,
        text: "The point test fits the activity coefficients to the measured temperatures alone and predicts the vapour; the data pass when the mean |Δy| against the measured y is at most 0.01.",
    },
];

// The hidden texts the marks point to, once per page.
function tip_of(term: Term): string {
    const id = `term-${term.id}`;
    if (!document.getElementById(id)) {
        const tip = document.createElement("span");
        tip.id = id;
        tip.className = "term-text";
        tip.textContent = term.text;
        tip.hidden = true;
        document.body.append(tip);
    }
    return id;
}

let bubble: HTMLElement | undefined;

// The one visible explanation, beside the mark that has the pointer or the focus.
function show_bubble(mark: Element): void {
    const tip = document.getElementById(mark.getAttribute("aria-describedby") ?? "");
    if (!tip) {
        return;
    }
    if (!bubble) {
        bubble = document.createElement("div");
        bubble.className = "term-bubble";
        bubble.setAttribute("aria-hidden", "true"); // read through aria-describedby already
        document.body.append(bubble);
    }
    bubble.textContent = tip.textContent;
    bubble.hidden = false;
    const box = mark.getBoundingClientRect();
    const width = Math.min(320, document.documentElement.clientWidth - 16);
    bubble.style.width = `${width}px`;
    bubble.style.left = `${Math.max(8, Math.min(box.left + scrollX, scrollX + document.documentElement.clientWidth - width - 8))}px`;
    bubble.style.top = `${box.bottom + scrollY + 6}px`;
}

function hide_bubble(): void {
    if (bubble) {
        bubble.hidden = true;
    }
}

function mark_of(term: Term, words: string, svg: boolean): Element {
    const mark = svg ? document.createElementNS("http://www.w3.org/2000/svg", "tspan") : document.createElement("span");
    mark.setAttribute("class", "term");
    mark.setAttribute("tabindex", "0");
    mark.setAttribute("aria-describedby", tip_of(term));
    mark.textContent = words;
    wire(mark);
    return mark;
}

function wire(mark: Element): void {
    mark.addEventListener("mouseenter", () => show_bubble(mark));
    mark.addEventListener("mouseleave", () => document.activeElement !== mark && hide_bubble());
    mark.addEventListener("focus", () => show_bubble(mark));
    mark.addEventListener("blur", hide_bubble);
    // A tap on a term in a field's label explains it and leaves the field alone.
    mark.addEventListener("click", (event) => {
        event.preventDefault();
        show_bubble(mark);
    });
}

// The first term in `text` at or after `from`: [term, index, length].
function next_term(text: string): [Term, number, number] | undefined {
    let found: [Term, number, number] | undefined;
    for (const term of kTerms) {
        const match = term.words.exec(text);
        if (match && (!found || match.index < found[1])) {
            found = [term, match.index, match[0].length];
        }
    }
    return found;
}

// Marks every term in the text below `root` (its text nodes; marks already made are kept).
export function explain(root: Element): void {
    const svg = root instanceof SVGElement;
    const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    const nodes: Text[] = [];
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        // An option of a drop-down holds text only: a mark there could never take the focus.
        if (!(node.parentElement?.closest(".term, option, select, textarea") ?? null)) {
            nodes.push(node as Text);
        }
    }
    for (const node of nodes) {
        let rest: Text = node;
        for (let found = next_term(rest.data); found; found = next_term(rest.data)) {
            const [term, at, length] = found;
            const word = rest.splitText(at);
            rest = word.splitText(length);
            word.replaceWith(mark_of(term, word.data, svg));
        }
    }
}
