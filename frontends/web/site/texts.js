// The page's own words, apart from the game's: by a short id, in each language
// the page speaks. The page is in Japanese; another language is another column
// here, chosen by the page's lang attribute.
'use strict';

const Texts = {
  table: {
    ja: {
      loading: '読み込み中…',
      turn: '画面が小さいため、文字が読みにくくなっています。スマートフォンを横向きにしてください。',
      elsewhere: 'このゲームは別のタブかウィンドウで開いています。そちらを閉じると、ここで始まります。',
      ended: 'ゲームを終了しました。',
      again: 'もう一度はじめる',
      export: 'セーブデータを書き出す',
      import: 'セーブデータを読み込む',
    },
  },

  language() { return Texts.table[document.documentElement.lang] ? document.documentElement.lang : 'ja'; },

  get(id) { return Texts.table[Texts.language()][id] || Texts.table.ja[id] || ''; },

  // Every element that names its text by data-text gets it.
  apply(root) { for (const el of root.querySelectorAll('[data-text]')) el.textContent = Texts.get(el.dataset.text); },
};
