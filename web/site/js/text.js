// Small texts the views share.

// A list as the game shows it: "Silk, Gems, (Salt)"; nothing for no list.
export const listText = (names) => (names ? names.join(', ') : '');

// Elements with text, as the views build them.
export function element(name, text = '', className = '') {
  const made = document.createElement(name);
  made.textContent = text;
  if (className) made.className = className;
  return made;
}
