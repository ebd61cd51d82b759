// Tabs over the views: a click or the arrow keys choose one.
export class Tabs {
  // onSelect(id) hears which tab is chosen.
  constructor(list, onSelect = () => {}) {
    this.onSelect = onSelect;
    this.tabs = [...list.querySelectorAll('[role="tab"]')];
    for (const tab of this.tabs) tab.addEventListener('click', () => this.select(tab.id));
    list.addEventListener('keydown', (event) => {
      const at = this.tabs.indexOf(document.activeElement);
      const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
      if (at < 0 || !step) return;
      const next = this.tabs[(at + step + this.tabs.length) % this.tabs.length];
      this.select(next.id);
      next.focus();
      event.preventDefault();
    });
  }

  select(id) {
    for (const tab of this.tabs) {
      const chosen = tab.id === id;
      tab.setAttribute('aria-selected', String(chosen));
      tab.tabIndex = chosen ? 0 : -1;
      document.getElementById(tab.getAttribute('aria-controls')).hidden = !chosen;
    }
    this.onSelect(id);
  }
}
