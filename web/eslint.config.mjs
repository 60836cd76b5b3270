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
        rules: {
            // A name left out of a rest (`const { title: _title, ...look }`) is what is meant.
            "@typescript-eslint/no-unused-vars": ["error", { ignoreRestSiblings: true, argsIgnorePattern: "^_" }],
            // Event listeners may be async: the browser ignores what they return.
            "@typescript-eslint/no-misused-promises": ["error", { checksVoidReturn: { arguments: false } }],
        },
    },
    {
        files: ["**/*.mjs"],
        languageOptions: { globals: { ...globals.node, ...globals.browser } },
    },
);
