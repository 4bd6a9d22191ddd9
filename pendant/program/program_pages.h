// The pages on which programs are managed, written, taught and watched.
//
//   manager/  the list of programs and the background tasks     forms/   the pages and fields that edit one line
//   editor/   the program page, its text view and its edits     panels/  what slides in beside the editor
//   data/     the tables of variables and points
#pragma once

class PageRegistry;

void registerProgramPages(PageRegistry& pages);
