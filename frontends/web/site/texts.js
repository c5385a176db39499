// The page's own words, apart from the game's: by a short key, in the language
// the page speaks. The words come from the game's catalogues (PageTexts, which
// the build writes in page_texts.js), so the page has the program's languages
// and no others. The language is the player's choice under the game, kept in
// this browser, or else the first of the browser's languages that the game has,
// chosen by the rule the desktop follows for the locale; Japanese when none is.
'use strict';

const Texts = {
  stored: 'magicshop-' + Setting.Language,
  current: 'ja',

  languages() { return Object.keys(PageTexts); },

  // The first wanted language ("en-US", "pt-BR", "fr") the game has, by the
  // program's own rule, which the build gives the page as a small module
  // (LanguageChoiceModule, language_choice.js); Japanese, the first of the
  // game's, when none is.
  choose(wanted) {
    const bytes = Uint8Array.from(LanguageChoiceModule.match(/../g), (digits) => parseInt(digits, 16));
    const ended = () => { throw new Error('the language choice ended'); };
    const rule = new WebAssembly.Instance(new WebAssembly.Module(bytes),
      { wasi_snapshot_preview1: { proc_exit: ended } }).exports;
    rule._initialize();
    const have = Texts.languages();
    const lists = new TextEncoder().encode(have.join('\n') + '\0' + wanted.map(String).join('\n'))
      .subarray(0, rule.language_choice_capacity());
    new Uint8Array(rule.memory.buffer, rule.language_choice_text(), lists.length).set(lists);
    return have[rule.language_choice(lists.length)];
  },

  chosen() {
    let kept = null;
    try { kept = localStorage.getItem(Texts.stored); } catch (e) { /* storage refused: the browser's choice */ }
    if (kept && Texts.languages().includes(kept)) return kept;
    return Texts.choose(navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || '']);
  },

  get(id) { return PageTexts[Texts.current][id] || PageTexts.ja[id] || ''; },

  // Speaks `language` from now on: every element that names its text by
  // data-text gets it, the switch shows it, and the document says it.
  use(language) {
    Texts.current = Texts.languages().includes(language) ? language : 'ja';
    document.documentElement.lang = Texts.current.replace(/_/g, '-');
    document.title = Texts.get('title');
    // The app a player installs is named in the language the page speaks
    // (the build writes a manifest for each).
    const manifest = document.querySelector('link[rel="manifest"]');
    if (manifest) manifest.href = 'manifest-' + Texts.current + '.webmanifest';
    for (const el of document.querySelectorAll('[data-text]')) el.textContent = Texts.get(el.dataset.text);
    const help = document.getElementById('help');
    // The build names the page of each language (HelpPages, page_texts.js).
    if (help) help.href = 'help/' + HelpPages[Texts.current];
    const select = document.getElementById('language');
    select.setAttribute('aria-label', Texts.get('language'));
    select.value = Texts.current;
  },

  // The switch under the game: each language by its own name. A choice is kept
  // in this browser, and the game follows it at once, or, while a question
  // waits (when nothing may call the program), as soon as it is answered: the
  // game goes on either way. The program's languages are these, in this order
  // (both come from the program's list); it is told by index.
  tellProgram() { Heartbeat.call('_web_set_language', Texts.languages().indexOf(Texts.current)); },

  setUp() {
    const select = document.getElementById('language');
    for (const language of Texts.languages()) {
      const option = document.createElement('option');
      option.value = language;
      option.lang = language.replace(/_/g, '-');
      option.textContent = PageTexts[language].self;
      select.appendChild(option);
    }
    select.addEventListener('change', () => {
      try { localStorage.setItem(Texts.stored, select.value); } catch (e) { /* kept for this visit only */ }
      Texts.use(select.value);
      if (TitleShell.shown) TitleShell.show();
      if (!Heartbeat.ready || Heartbeat.shut) return;  // the program starts in it (Texts.tellProgram)
      Heartbeat.whenAwake(Texts.tellProgram);
    });
    Texts.use(Texts.chosen());
  },
};
