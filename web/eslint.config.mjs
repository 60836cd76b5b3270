// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
// The lint the page's code must pass (scripts/test fails on an error): the type-aware rules for
// the TypeScript under src/, the plain ones for the build and test scripts, which run both in
// node and, through the test driver, in the page.
import js from "@eslint/js";
import globals from "globals";
import tseslint from "typescript-eslint";

export default tseslint.config(
    // The service worker is a template the build fills in (its file list is not JavaScript yet).
    { ignores: ["node_modules/**", "static/sw.js"] },
    js.configs.recommended,
    ...tseslint.configs.recommendedTypeChecked.map((config) => ({ ...config, files: ["src/**/*.ts"] })),
    {
        files: ["src/**/*.ts"],
        languageOptions: { parserOptions: { projectService: true, tsconfigRootDir: import.meta.dirname } },
    },
    {
        files: ["**/*.mjs"],
        languageOptions: { globals: { ...globals.node, ...globals.browser } },
    },
);
